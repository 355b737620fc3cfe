// The stack machine that runs the compiled scripts, and the table of the built-ins that they call.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Empties the stack and the table of built-ins.
void InitKethMachine();
/// A number that is taken stops the program, with a line that names it.
void RegisterKethBuiltin(std::int32_t number, void (*procedure)());
/// Frees the number for a built-in that is to take the place of this one.
void ClearKethBuiltin(std::int32_t number);

enum class KethOutcome { Ended, NoSuchProcedure, NoRoomForStack };

/// A built-in may call it: the run that is under way then waits, with its stack set aside.
KethOutcome ExecuteKethProcedure(std::string_view name);
/// For a built-in: the innermost run does not go on after it.
void EndKethRun();

/// Of the built-in that is being called: one for each plain argument, two for each described one.
inline int KethBuiltinArgCount = 0;
/// Gives the text of a script string.
inline std::string (*KethStringHook)(int number) = [](int) { return std::string(); };
