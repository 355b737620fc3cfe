// KECOMP: compiles script sources, in the order given, into the file that COMPILE knows as KETH.OUT.
#include <span>

#include "common/exit_chain.h"
#include "platform/os/files.h"
#include "platform/os/process.h"
#include "tools/kecomp/compiler.h"

int main(int count, char** values) {
    const std::vector<std::string> names = os::Arguments(count, values);
    if (names.empty()) {
        os::Complain("Usage: KECOMP output source...");
        return ExitFailure;
    }
    std::vector<kecomp::Source> sources;
    for (const std::string& name : std::span(names).subspan(1)) sources.push_back({name, os::ReadFile(name)});
    os::ReplaceFile(names.front(), kecomp::Compile(sources));
}
