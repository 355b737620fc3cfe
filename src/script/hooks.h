// The fixed points at which the game calls the data set's scripts. A hook whose procedure is missing says so
// to the caller and gives its preset result.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/records/place.h"
#include "common/records/user.h"
#include "script/memory.h"

/// Runs a script procedure by name, in any letter case.
void RunKethProcedure(std::string_view name);

/// Once a run, when everything is loaded and nobody has logged on yet.
void HookMain();
/// Gives CurrentUser, cleared and named, his starting values.
void HookMakeNew();
/// After the maintenance report is closed.
void HookMaint();

void HookUseInventory();
void HookUseLaptop();
void HookBaseUseItem();
/// Does nothing unless the player has the diagnostics option and may use it in this visit.
void HookDiagsMenu();
/// For the action codes 2000 to 3000.
void HookMenuCallback(int action);

void HookHealInCombat();
/// True: the player leaves the fight. Preset false.
bool HookWarpInCombat();
/// For a character without hit points. True: he is rescued. Preset false.
bool HookCheckEmWarp(TUserRecord& user);

/// Whether the player may step there; a probe is the path finder's question and moves nobody. Preset true.
bool HookMoveOk(Place target, bool probe = false);
/// On coming to a level with the CheckRaise flag.
void HookCheckRaise();

/// The entries of a square's list that the scripts carry out.
namespace entry_kind {
constexpr int Fortress = 2;  // with its number
constexpr int Player = 3;    // with his user number
constexpr int Script = 19;   // the entry that HookEnterString offered, with number 0
}  // namespace entry_kind

/// The scripts' own entry in the list of a square; empty for none.
std::string HookEnterString(Place square);
void HookEnterPerform(Place square, int kind, int number);

// What the hooks and the built-ins hand each other. An inner hook of the same kind overwrites the outer
// one's.
inline Place MoveOkSquare, EnterSquare;
inline std::uint8_t MoveOkProbe, MoveOkResult, WarpInCombatResult, CheckEmWarpResult;
inline std::uint16_t EnterEntryKind, EnterEntryNumber, MenuCallbackAction;
/// Null outside HookEnterString.
inline std::string* EnterStringTarget;
inline ScriptAddress CheckEmWarpRecord;
