/*
 * Runs script procedures by fixed names at set moments of the game. Values pass through shared
 * variables, not as arguments: a hook stores the input and a default result, runs the procedure
 * and reads the result back. When the procedure cannot run, a fault line is written and the
 * default stands.
 */
#include "script/hooks.h"

#include "door/caller.h"
#include "door/output.h"
#include "gamedata/live_state.h"
#include "gamedata/run_state.h"
#include "script/interpreter.h"

void RunKethProcedure(std::string_view name) {
    switch (ExecuteKethProcedure(name)) {
        case KethOutcome::Ended: return;
        case KethOutcome::NoSuchProcedure:
            return WriteLine("KETH Fault: unable to find procedure " + std::string(name) + ".");
        case KethOutcome::NoRoomForStack: return WriteLine("KETH Fault: unable to allocate stack");
    }
    // Each case above returns, so only an outcome without a case gets here.
    WriteLine("KETH Fault: unknown");
}

void HookMain() { RunKethProcedure("_main"); }
void HookMakeNew() { RunKethProcedure("_makenew"); }
void HookMaint() { RunKethProcedure("_maint"); }
// What the caller starts runs in turns against the disk (see RunInTurns).
void HookUseInventory() {
    RunInTurns([] { RunKethProcedure("_useinventory"); });
}
void HookUseLaptop() {
    RunInTurns([] { RunKethProcedure("_use_laptop"); });
}
void HookBaseUseItem() {
    RunInTurns([] { RunKethProcedure("_base_useitem"); });
}
void HookHealInCombat() { RunKethProcedure("_healincombat"); }
void HookCheckRaise() { RunKethProcedure("_checkraise"); }

void HookDiagsMenu() {
    // The option alone is not enough: the caller must also be local, or remote diagnostics be
    // switched on.
    const bool allowed =
        CurrentUser.HasOption(option::Diagnostics) && (Caller.LocalMode || RemoteDiagnostics);
    if (allowed) RunKethProcedure("_diags_menu");
}

void HookMenuCallback(int action) {
    MenuCallbackAction = action;
    RunInTurns([] { RunKethProcedure("_menucallback"); });
}

bool HookWarpInCombat() {
    // Cleared first, so that the answer of an earlier run cannot count for this one.
    WarpInCombatResult = false;
    RunKethProcedure("_warpincombat");
    return WarpInCombatResult;
}

bool HookCheckEmWarp(TUserRecord& user) {
    // The block must stay in scope until the run ends, since the script reaches the user through
    // its address.
    const LentBlock record(WritableBytesOf(user));
    CheckEmWarpRecord = record.Address();
    CheckEmWarpResult = false;
    RunKethProcedure("_checkemwarp");
    return CheckEmWarpResult;
}

bool HookMoveOk(Place target, bool probe) {
    MoveOkSquare = target;
    MoveOkProbe = probe;
    // Unlike the warp hooks this one starts from yes, so a move is allowed unless the script
    // refuses it.
    MoveOkResult = true;
    RunKethProcedure("_moveok");
    return MoveOkResult;
}

std::string HookEnterString(Place square) {
    std::string text;
    EnterSquare = square;
    EnterStringTarget = &text;
    RunKethProcedure("_enter_string");
    // The target is a local string, so the pointer must not remain set after the run.
    EnterStringTarget = nullptr;
    return text;
}

void HookEnterPerform(Place square, int kind, int number) {
    // The same variable serves HookEnterString, so each hook sets it anew before its run.
    EnterSquare = square;
    EnterEntryKind = kind;
    EnterEntryNumber = number;
    RunKethProcedure("_enter_perform");
}
