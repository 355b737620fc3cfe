// Runs script code for a caller who is played by the test. Scripts may halt, so use it inside RunInChild.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/records/script_header.h"
#include "platform/os/files.h"
#include "script/code.h"
#include "script/core_builtins.h"
#include "script/hooks.h"
#include "script/interpreter.h"
#include "script/parameters.h"
#include "script/script_text.h"
#include "storage/text_file.h"
#include "tests/support/child.h"
#include "tests/support/fake_clock.h"
#include "tests/support/fake_line.h"
#include "tests/support/paths.h"
#include "tests/support/scratch.h"
#include "tools/kecomp/compiler.h"

class ScriptRig {
public:
    ScriptRig() {
        InitKethMachine();
        RegisterCoreBuiltins();
        RegisterParameterBuiltins();
        SetKethOutputHook(ScriptPrint);
    }

    /// The content of a KETH.OUT.
    void LoadImage(const std::string& image) {
        const std::string before = "other parts of the data set";
        PutFile("CODE.BIN", before + image);
        LoadKethCode(file_.emplace(os::File::Open("CODE.BIN")), before.size());
        strings_ = SplitLines(image.substr(RecordFrom<TKethCodeHeader>(image).StringSectionOffset));
        KethStringHook = [](int number) { return strings_.at(number - 1); };
    }

    /// After the bundled world's declarations of records and built-ins.
    void Load(const std::string& source) {
        LoadImage(kecomp::Compile(
            {Prelude("00-records.keth"), Prelude("01-builtins.keth"), {"test.keth", source}}));
    }

    /// What the statements print.
    std::string Run(const std::string& statements, const std::string& declarations = "") {
        Load(declarations + "\nproc Test()\n" + statements + "\nend");
        RunKethProcedure("Test");
        return Line.TakeOutput();
    }

    FakeClock Clock;
    FakeLine Line;

private:
    static kecomp::Source Prelude(const std::string& name) {
        return {name, os::ReadFile(SourcePath("world/scripts/" + name))};
    }

    std::optional<os::File> file_;
    static inline std::vector<std::string> strings_;
};

/// A test whose body runs in a child, and must reach its end.
template <typename Rig = ScriptRig>
void WithScripts(const std::type_identity_t<std::function<void(Rig&)>>& body) {
    ScratchDirectory scratch;
    const Outcome outcome = RunInChild([&] {
        Rig rig;
        body(rig);
        PutFile("FINISHED", "");
    });
    EXPECT_TRUE(os::FileExists("FINISHED")) << "exit code " << outcome.ExitCode << ": " << outcome.Errors;
}
