// COMPILE: turns the data set's sources in the current directory into GAME.DEF.
#include <memory>

#include "common/exit_chain.h"
#include "common/strings.h"
#include "compiler/data_set.h"
#include "compiler/screen.h"
#include "platform/os/process.h"

namespace {

constexpr int NeededMemory = 250000;

}  // namespace

int main(int argc, char** argv) {
    if (os::FreeMemory() < NeededMemory) {
        os::Say("compile: insufficient memory.");
        Halt(ExitFailure);
    }
    const auto arguments = os::Arguments(argc, argv);
    // Just the first argument is compared, in either case of letters; with another word there, or
    // none, the question is asked.
    const bool confirmed = !arguments.empty() && EqualsIgnoringCase(arguments.front(), "/YES");
    compiler::ShowIntro();
    if (!confirmed && !compiler::AskToProceed()) Halt();

    compiler::OpenStatusScreen();
    const auto set = std::make_unique<compiler::DataSet>();
    compiler::CompileSources(*set);
    // The merged data is complete before ReplaceFile is called, so a source that stops the run
    // through Fail never gets as far as replacing the output.
    os::ReplaceFile(set->OutputName, compiler::MergeGameDef(*set));
    Halt();
}
