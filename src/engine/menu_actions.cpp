/*
 * Binds the action codes of the menus to the features of the game. Each entry of Actions holds a
 * code or a range of codes and a function that gets the running menu. Through that menu a function
 * reads the chosen code, the store or the menu's record, and answers by setting Leave or
 * Redisplay. Call wraps features that need none of this, and AtFortress wraps those that need a
 * current fortress which is still as the player found it.
 */
#include "engine/menu_actions.h"

#include "gamedata/data_set.h"
#include "gamedata/fortress_stock.h"
#include "gamedata/inventory_display.h"
#include "gamedata/live_state.h"
#include "gamedata/pictel_mode.h"
#include "gamedata/profile.h"
#include "gamedata/text_display.h"
#include "play/fortress/building.h"
#include "play/fortress/depots.h"
#include "play/fortress/production_lines.h"
#include "play/fortress/raid.h"
#include "play/fortress/settings.h"
#include "play/fortress/shop.h"
#include "play/fortress/status.h"
#include "play/fortress/storeroom.h"
#include "play/fortress/supplies.h"
#include "play/fortress/teleport.h"
#include "play/fortress/treasury.h"
#include "play/menu/fortress_gate.h"
#include "play/menu/menu_prompt.h"
#include "play/quests/boss_quests.h"
#include "play/quests/conversation.h"
#include "play/quests/missions.h"
#include "play/quests/newsletter.h"
#include "play/quests/other_players.h"
#include "play/quests/quest_board.h"
#include "play/society/mail.h"
#include "play/society/mail_composer.h"
#include "play/society/news.h"
#include "play/society/rankings.h"
#include "play/society/teams.h"
#include "play/town/bank.h"
#include "play/town/clone_bank.h"
#include "play/town/pack.h"
#include "play/town/preferences.h"
#include "play/town/store.h"
#include "play/town/store_counters.h"
#include "play/town/store_stock.h"
#include "play/town/weapons_center.h"
#include "script/hooks.h"

namespace {

using Menu = RunningMenu&;

// Taken off a code to get the number of a menu or a person: 501 runs menu 1 and 999 menu 499,
// while 1000 talks to person 0 and 1499 to person 499.
constexpr int SubmenuBase = 500, PersonBase = 1000;

/// The action of a feature that needs nothing of the menu.
template <auto Feature>
void Call(Menu) {
    // Whatever the feature returns is dropped, so one whose result should close the menu needs its
    // own lambda that sets Leave, as 137 and 139 have, or AtFortress.
    Feature();
}

/// The action of a feature that works on the current fortress, if there is one. Its result may end the menu.
template <auto Feature, int... Line>
void AtFortress(Menu menu) {
    // Comes first, because the later steps take CurrentFortress for a valid number. Without a
    // fortress the action does nothing and the menu stays open.
    if (!FortressTable.Has(CurrentFortress)) return;
    // Nobody inside a keep that has changed hands, or been built anew, since he came in may use it.
    if (LeaveChangedFortress()) {
        // The feature is not run at all in this case, so no money or goods move in a fortress that
        // is no longer the one he entered.
        menu.Leave = true;
        return;
    }
    // The choice is made at compile time because a void result cannot be assigned to Leave. The
    // numbers given in the table come before the fortress: AtFortress<BuyForFortress, 5> calls
    // BuyForFortress(5, CurrentFortress).
    if constexpr (std::is_void_v<decltype(Feature(Line..., CurrentFortress))>) {
        Feature(Line..., CurrentFortress);
    } else {
        // A feature that starts to return a value takes control of the menu here without any
        // change to the table, so its result must mean whether to leave.
        menu.Leave = Feature(Line..., CurrentFortress);
    }
}

// The tag names the section to show, so it has to match one in the text file.
void ShowManualSection(std::string_view tag) { ShowTextSection("USERDOC.TXT", tag); }

void ShowOpponent() {
    // The flag tells which part of OpponentFighter counts: with it the opponent is a fortress,
    // known by the number in its monster record, and without it a character held in User.
    if (OpponentFighter.Monster.HasFlag(monster_flag::Fortress)) {
        ShowFortressStatus(OpponentFighter.Monster.FortressNumber, true);
    } else {
        ShowCharacterProfile(OpponentFighter.User);
    }
}

// Both ends of a range belong to it, and its function works out its argument from the code. 107 to
// 112 give equipment kinds 0 to 5, 145 to 150 and 151 to 156 give upgrades 1 to 6, and 166 to 168
// give attributes 0 to 2. The order of EquipmentKind and Attribute is therefore tied to these
// codes, and renumbering either side makes a menu line act on the wrong thing. Actions 4 and 189
// to 191 pass CurrentFortress on without the checks of AtFortress.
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
    {102, Call<PackInventory>},
    {103, Call<SortInventory>},
    {104, Call<SwapInventorySlots>},
    {106, Call<ShowItemPicture>},
    {{107, 112}, [](Menu menu) { EquipItem(static_cast<EquipmentKind>(menu.Action - 107)); }},
    {113, [](Menu) { AccountMenu(Account::Bank); }},
    {114, [](Menu) { AccountMenu(Account::Game); }},
    {119, [](Menu) { AccountMenu(Account::Rent); }},
    {115, Call<TakeLoan>},
    {116, Call<RepayLoan>},
    {117, Call<ShowFinancialStatement>},
    {121, Call<ToggleUserOption>},
    {122, Call<PreferencesMenu>},
    {124, Call<ChooseCombatMode>},
    {132, [](Menu menu) { ShowStoreStock(menu.Store); }},
    {133, [](Menu menu) { BuyFromStore(menu.Store); }},
    {134, [](Menu menu) { ViewStoreItemPicture(menu.Store, true); }},
    {135, [](Menu menu) { SellToStore(menu.Record.SellPercent); }},
    {140, Call<BuyAmmunition>},
    {141, Call<BuyClone>},
    {142, Call<ShowClone>},
    {143, Call<SwapWithClone>},
    {144, Call<CancelClone>},
    {{145, 150}, [](Menu menu) { BuyWeaponUpgrade(menu.Action - 144); }},
    {{151, 156}, [](Menu menu) { BuyUpgradeTierB(menu.Action - 150); }},
    {157, Call<BuyUpgrade256>},
    {158, Call<BuyUpgrade64>},
    {159, Call<BuyUpgrade128>},
    {160, Call<BuyUpgradeFlagsS>},
    {161, Call<BuyUpgrade512>},
    {162, Call<BuyUpgradeFlagL>},
    {163, Call<RaiseUpgradeLevel>},
    {164, Call<BuySpecialWeapon>},
    {165, Call<ServiceType12Item>},
    {{166, 168}, [](Menu menu) { UpgradeArmour(static_cast<Attribute>(menu.Action - 166)); }},
    {207, AtFortress<BuyForFortress, 5>},
    {208, AtFortress<BuyForFortress, 8>},
    {209, AtFortress<BuyForFortress, 7>},
    {210, AtFortress<BuyForFortress, 9>},
    {211, AtFortress<BuyForFortress, 6>},
    {212, AtFortress<BuyForFortress, 15>},
    {213, AtFortress<BuyForFortress, 26>},
    {214, AtFortress<BuyForFortress, 27>},
    {215, AtFortress<BuyForFortress, 33>},
    {236, AtFortress<BuyForFortress, 35>},

    // News, rankings, teams and mail.
    {120, [](Menu) { ShowNews(CurrentUserNumber); }},
    {125, Call<ShowLog>},
    {126, [](Menu) { ShowRankings(true); }},
    {127, Call<JoinTeam>},
    {128, Call<QuitTeam>},
    {129, Call<CreateTeam>},
    {130, Call<ListTeams>},
    {169, Call<ReadMail>},
    {170, [](Menu) { WriteMail(); }},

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
    {4, [](Menu) { ShowFortressStatus(CurrentFortress, false); }},
    {183, AtFortress<TeleportNetwork>},
    {184, AtFortress<BuyFromFortressShop>},
    {185, AtFortress<AttackFortress>},
    {186, AtFortress<ProductionStatus>},
    {187, AtFortress<TakeMedicalProduction>},
    {188, AtFortress<TakeEnergyProduction>},
    {192, AtFortress<ViewStoredObjectPicture>},
    {193, AtFortress<StoreInventoryItem>},
    {194, AtFortress<TakeStoredObject>},
    {195, AtFortress<ListStoredObjects>},
    {196, AtFortress<PutObjectOnSale>},
    {197, AtFortress<RemoveFromShop>},
    {198, AtFortress<ListFortressShop>},
    {199, AtFortress<DepositMoney>},
    {200, AtFortress<WithdrawMoney>},
    {201, AtFortress<ShowTreasury>},
    {202, AtFortress<AbandonFortress>},
    {203, AtFortress<ChangeFortressPassword>},
    {204, AtFortress<MedicalDepot>},
    {205, AtFortress<BuyHealing>},
    {206, AtFortress<EnergyDepot>},
    {216, AtFortress<SetFortressPublic>},
    {217, AtFortress<ToggleFortressFlag>},
    {218, AtFortress<SetFortressToll>},
    {219, AtFortress<SetFortressTeleportPrice>},
    {220, AtFortress<DepositEnergy>},
    {221, AtFortress<DepositMedicalSupplies>},
    {222, AtFortress<SellStoredItem>},
    {224, AtFortress<SetLineBudget, 1>},
    {225, AtFortress<SetLineBudget, 2>},
    {226, AtFortress<SetLineBudget, 3>},
    {227, AtFortress<SetMedicalLineBudget>},
    {228, AtFortress<SetEnergyLineBudget>},
    {229, AtFortress<SetLineTreasuryBudget, 1>},
    {230, AtFortress<SetLineTreasuryBudget, 2>},
    {231, AtFortress<SetLineTreasuryBudget, 3>},
    {232, AtFortress<SetFortressTeleportPrice>},
    {233, AtFortress<FortressAccounts>},
};

}  // namespace

// The span only points at Actions, which is constant and lasts as long as the program, so the
// caller may keep it.
std::span<const MenuAction> GameMenuActions() { return Actions; }
