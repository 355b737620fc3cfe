// The game's built-ins, a table for each subject. world/scripts/01-builtins.keth gives them their names.
#pragma once

#include <span>

#include "script/builtin.h"

using BuiltinTable = std::span<const Builtin>;

/// The live records, the data set's tables and the statistics.
BuiltinTable RecordBuiltins();
/// Squares, and what lies or stands on them.
BuiltinTable WorldBuiltins();
BuiltinTable ItemBuiltins();
/// Output and keys.
BuiltinTable CallerBuiltins();
/// Whole screens and actions of the game.
BuiltinTable FeatureBuiltins();
/// The parameters and results of the hooks.
BuiltinTable HookBuiltins();
/// The system values and the diagnostics.
BuiltinTable SystemBuiltins();
