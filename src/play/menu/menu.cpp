/*
 * Runs a menu as a loop: prepare the round, show the menu and read a key, perform the action
 * behind it, and test whether the menu is over. Actions are found by code in a table that must be
 * installed first; until then no code does anything. An action gets the RunningMenu, through which
 * it can ask for a new picture or for the end, and it may run another menu in turn. Nested menus
 * share the current store, the buy prompt and the count of fortress menus, so each round sets up
 * again what an inner menu may have changed.
 */
#include "play/menu/menu.h"

#include <optional>
#include <utility>

#include "door/output.h"
#include "gamedata/data_set.h"
#include "gamedata/fortress_stock.h"
#include "gamedata/game_texts.h"
#include "gamedata/level_maps.h"
#include "gamedata/live_state.h"
#include "gamedata/scene.h"
#include "play/fortress/production_lines.h"
#include "play/menu/fortress_gate.h"
#include "play/menu/menu_prompt.h"
#include "play/quests/quest_flags.h"
#include "play/town/store_stock.h"

namespace {

/// A store menu without a number of its own is the store of its distance from this menu.
constexpr int StoreMenuBase = 100;
constexpr std::string_view MissionOpenPicture = "MENU8";
constexpr char AfterMissionKey = 'A';

// A view of the caller's table, not a copy.
std::span<const MenuAction> Actions;

std::optional<TMenuRecord> ReadMenuRecord(int number) {
    if (number >= 1 && number <= WorldData.MenuCount) return GameDef().ReadMenu(WorldData, number);
    PrintLine("menu number ", number, " out of bounds");
    return std::nullopt;
}

// A number in the record wins. Otherwise menu 104 with the Store flag is store 4, while a menu
// without the flag, or with a number below 100, has no store.
int StoreOf(const TMenuRecord& record, int number) {
    if (record.StoreNum != 0) return record.StoreNum;
    return record.HasFlag(menu_flag::Store) && number >= StoreMenuBase ? number - StoreMenuBase : NoStore;
}

void ApplyOpeningFlags(const TMenuRecord& record) {
    // Claimed on the disk: of two callers who find the keep without an owner, one takes it.
    if (record.HasFlag(menu_flag::BaseFixOwner) && FortressTable.Has(CurrentFortress) &&
        FortressTable[CurrentFortress].Owner == 0) {
        ClaimInFortress([] {
            TFortressRecord& fortress = FortressTable[CurrentFortress];
            // Tested again inside the claim, because the owner seen above may be out of date by
            // now.
            if (fortress.Owner == 0) fortress.Owner = CurrentUserNumber;
        });
    }
    if (record.HasFlag(menu_flag::SetPurActive)) CheckAllQuestsDone();
}

void Introduce(const TMenuRecord& record) {
    Print(record.IntroText);
    // The flag is set on the first visit, so later visits skip this.
    if (record.SpQuest != 0 && !IsQuestFlagSet(record.SpQuest)) {
        NewLine();
        SetQuestFlag(record.SpQuest);
    }
    if (record.HasFlag(menu_flag::TradeReport)) {
        NewLine();
        ProductionStatus(CurrentFortress);
    }
    if (record.HasFlag(menu_flag::TradeManage)) {
        NewLine();
        FortressAccounts(CurrentFortress);
    }
}

// Stock is rebuilt only when another store, or none, was current. RunMenu resets the current
// store, so the first round of a store menu builds its stock, and so does the round after an inner
// menu has returned.
void PrepareRound(RunningMenu& menu) {
    if (menu.Store != NoStore && menu.Store != CurrentStoreNumber) {
        BuildStoreStock(menu.Store);
    }
    CurrentBuyPrompt = menu.Record.BuyPromptText;
    if (menu.Record.HasFlag(menu_flag::TroyQuest) && !CurrentUser.MissionItemHandedIn) {
        // Changes this run's copy of the record, so both changes hold until the menu is left. A
        // key with action 0 is not accepted by the prompt.
        menu.Record.AnsiPic = MissionOpenPicture;
        menu.Record.Keys[AfterMissionKey].Action = 0;
    }
}

// The first row whose range holds the code is performed, so where ranges overlap the order of the
// table decides.
void Perform(RunningMenu& menu) {
    for (const MenuAction& row : Actions) {
        if (menu.Action >= row.For.First && menu.Action <= row.For.Last) return row.Perform(menu);
    }
}

/// How many of the running menus work on a fortress. A menu that one of them opens ends with them.
int fortressMenusRunning = 0;

bool WorksOnFortress(const TMenuRecord& record) {
    return record.HasFlag(menu_flag::BaseFlag | menu_flag::TradeReport);
}

// Asked after the action, so every menu gets at least one round, and one flagged Once gets exactly
// one.
bool IsOver(const RunningMenu& menu) {
    const bool needsFortress = fortressMenusRunning > 0;
    return menu.Leave || menu.Record.HasFlag(menu_flag::Once) || !CurrentUser.Alive ||
           (needsFortress && CurrentFortress == FortressGone);
}

}  // namespace

void InstallMenuActions(std::span<const MenuAction> table) { Actions = table; }

int RunMenu(int number) {
    const std::optional<TMenuRecord> record = ReadMenuRecord(number);
    if (!record) return 0;
    RunningMenu menu{.Record = *record, .Store = StoreOf(*record, number)};

    // Counts the names that this menu pushed, so that it pops just those and leaves the caller's
    // on top.
    int pushedNames = 0;
    if (!record->EgaPic.empty()) {
        PushLocationName(record->EgaPic);
        ++pushedNames;
    }
    ApplyOpeningFlags(*record);
    const ScopedMusic music(record->ModMusic);
    Introduce(*record);

    // Forces PrepareRound to build the stock afresh, even if this store was the last one shown.
    CurrentStoreNumber = NoStore;
    const bool onFortress = WorksOnFortress(*record);
    fortressMenusRunning += onFortress;
    do {
        PrepareRound(menu);
        if (record->HasFlag(menu_flag::BasePic) && SetFortressLocationName()) ++pushedNames;
        // A request to redisplay serves one round: it is cleared as it is read, before the action
        // can make a new one.
        menu.Action = ShowMenuAndReadAction(menu.Record, std::exchange(menu.Redisplay, false));
        Perform(menu);
    } while (!IsOver(menu));
    // Must balance the addition above, or later menus would still count as working on a fortress.
    fortressMenusRunning -= onFortress;

    for (; pushedNames > 0; --pushedNames) PopLocationName();
    return menu.Action;
}
