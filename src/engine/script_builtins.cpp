#include "engine/script_builtins.h"

#include "engine/builtins/tables.h"
#include "script/core_builtins.h"
#include "script/parameters.h"
#include "script/script_text.h"

void InstallScriptBuiltins() {
    InitKethMachine();
    RegisterCoreBuiltins();
    RegisterParameterBuiltins();
    for (const BuiltinTable table : {RecordBuiltins(), WorldBuiltins(), ItemBuiltins(), CallerBuiltins(),
                                     FeatureBuiltins(), HookBuiltins(), SystemBuiltins()}) {
        RegisterKethBuiltins(table);
    }
    SetKethOutputHook(ScriptPrint);
    KethStringHook = ScriptGameString;
}
