#include "engine/script_builtins.h"

#include "engine/builtins/tables.h"
#include "script/core_builtins.h"
#include "script/parameters.h"
#include "script/script_text.h"

void InstallScriptBuiltins() {
    InitKethMachine();
    RegisterCoreBuiltins();
    ClearKethBuiltin(11);  // the caller's built-ins read a line from the caller, not from the console
    RegisterParameterBuiltins();
    for (const BuiltinTable table : {RecordBuiltins(), WorldBuiltins(), ItemBuiltins(), CallerBuiltins(),
                                     FeatureBuiltins(), HookBuiltins(), SystemBuiltins()}) {
        RegisterKethBuiltins(table);
    }
    SetKethOutputHook(ScriptPrint);
    KethStringHook = ScriptGameString;
}
