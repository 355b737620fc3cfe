#include "engine/menu_actions.h"

#include "gamedata/data_set.h"
#include "gamedata/fortress_stock.h"
#include "gamedata/inventory_display.h"
#include "gamedata/live_state.h"
#include "gamedata/pictel_mode.h"
#include "gamedata/profile.h"
#include "gamedata/text_display.h"
#include "play/combat/close_phase.h"
#include "play/menu/fortress_gate.h"
#include "play/menu/menu_prompt.h"
#include "play/quests/boss_quests.h"
#include "play/quests/conversation.h"
#include "play/quests/missions.h"
#include "play/quests/newsletter.h"
#include "play/quests/other_players.h"
#include "play/quests/quest_board.h"
#include "script/hooks.h"

namespace {

using Menu = RunningMenu&;

constexpr int SubmenuBase = 500, PersonBase = 1000;

/// The action of a feature that needs nothing of the menu.
template <auto Feature>
void Call(Menu) {
    Feature();
}

void ShowManualSection(std::string_view tag) { ShowTextSection("USERDOC.TXT", tag); }

void ShowOpponent() {
    if (OpponentFighter.Monster.HasFlag(monster_flag::Fortress)) {
        // PENDING(fortress): ShowFortressStatus(OpponentFighter.Monster.FortressNumber);
    } else {
        ShowCharacterProfile(OpponentFighter.User);
    }
}

constexpr MenuAction Actions[] = {
    // The menus themselves, and the scripts.
    {1, [](Menu menu) { menu.Leave = true; }},
    {3, [](Menu menu) { menu.Redisplay = true; }},
    {{501, 999}, [](Menu menu) { RunMenu(menu.Action - SubmenuBase); }},
    {{1500, 1599}, [](Menu menu) { menu.Leave = true; }},  // for whoever runs the menu to act on
    {{2000, 3000}, [](Menu menu) { HookMenuCallback(menu.Action); }},
    {223, Call<HookBaseUseItem>},
    {ActivatePictelAction, Call<ActivatePictel>},

    // Characters.
    {2, [](Menu) { ShowCharacterProfile(CurrentUser); }},
    {5, Call<ShowOpponent>},
    {105, [](Menu) { ShowInventoryGrid(CurrentUser); }},

    // Things to read.
    {118, [](Menu) { ShowManualSection("FININFO"); }},
    {136, [](Menu) { ShowGameStringRange(WorldData.TrellnotText, true); }},
    {174, [](Menu) { ShowManualSection("USERDOC"); }},
    {175, [](Menu) { ShowManualSection("USERNEW"); }},
    {176, [](Menu) { ShowManualSection("USERQCK"); }},
    {177, [](Menu) { ShowManualSection("PICTEL"); }},
    {178, [](Menu) { ShowGameStringRange(DataSetInfo.Action178Text, true); }},
    {179, [](Menu) { ShowGameStringRange(DataSetInfo.Action179Text, true); }},

    // Inventory, accounts, stores, weapons center, clones and preferences.
    {101, Call<SwapWeapons>},
    // PENDING(town): 102-104, 106-117, 119, 121, 122, 124, 132-135, 140-168, 207-215, 236

    // News, rankings, teams and mail.
    // PENDING(society): 120, 125-130, 169, 170

    // Quests and people.
    {131, Call<DeliveryMission>},
    {137, [](Menu menu) { menu.Leave = BossQuest5(); }},
    {138, Call<RunQuestMenuAction>},
    {139, [](Menu menu) { menu.Leave = BossQuest8(); }},
    {171, Call<ShowQuestBoard>},
    {172, Call<ToggleQuestListing>},
    {173, Call<GiveMissionItem>},
    {180, Call<ShowNewsletter>},
    {181, Call<ShowWinners>},
    {234, [](Menu) { ShowOtherProfile(MenuOtherUser); }},
    {235, [](Menu menu) { menu.Leave = SectorRestrictedAction(MenuOtherUser); }},
    {{1000, 1499}, [](Menu menu) { TalkToPerson(menu.Action - PersonBase); }},

    // Coming to a fortress.
    {189, [](Menu menu) { menu.Leave = EnterFortressInterior(CurrentFortress); }},
    {190, [](Menu menu) { menu.Leave = EnterFortress(CurrentFortress); }},
    {191, [](Menu menu) { menu.Leave = GoToFortress(CurrentFortress); }},

    // Running a fortress.
    // PENDING(fortress): 4, 183-188, 192-206, 216-222, 224-233
};

}  // namespace

std::span<const MenuAction> GameMenuActions() { return Actions; }
