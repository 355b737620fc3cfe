/*
 * Opens the larger parts of the game to scripts: menus, fortresses, maps, mail, quests and death.
 * Most rows pass straight through to a function of the game, while the lambdas fix or drop
 * arguments. Some rows leave their effect in shared state, such as CurrentFortress and
 * MenuOtherUser, for the code that runs next.
 */
#include "engine/builtins/tables.h"
#include "engine/game_features.h"
#include "gamedata/game_texts.h"
#include "gamedata/live_state.h"
#include "play/fortress/device_page.h"
#include "play/menu/menu.h"
#include "play/quests/boss_quests.h"
#include "play/quests/coded_doors.h"
#include "play/quests/conversation.h"
#include "play/quests/event_scenes.h"
#include "play/quests/quest_flags.h"
#include "play/quests/trivia.h"
#include "play/society/mail.h"
#include "play/society/mail_composer.h"
#include "play/town/debt_collector.h"
#include "play/walk/death.h"
#include "play/walk/map_displays.h"
#include "play/walk/scanner.h"

namespace {

namespace text {
constexpr TextId NoSuchFortress{582};
}

constexpr int FortressGateMenu = 17;

void VisitFortress(int fortress) {
    // An unknown number sets CurrentFortress to 0 instead of leaving the previous fortress in
    // place, and the gate menu is then not run. For a known one the variable must be set before
    // RunMenu, which is given only the number of the menu.
    CurrentFortress = FortressTable.Has(fortress) ? fortress : 0;
    if (CurrentFortress == 0) return Print(text::NoSuchFortress);
    RunMenu(FortressGateMenu);
}

// Number 146 accepts six arguments but ignores the third and fourth; a script must still pass
// them, or x and y would land in the wrong places.
constexpr Builtin Table[] = {
    {206, [](int menu) { RunMenu(menu); }},
    {172, Plain<VisitFortress>},
    {219, [](int fortress) { ShowFortressDevices(fortress, false); }},
    {173, [](std::uint16_t user) { MenuOtherUser = user; }},
    {161, Plain<RunGameFeature>},
    {217, [](int n, TUserRecord& user, DeathReason reason,
             std::string_view text) { KillCharacter(n, user, reason, text); }},
    {157, Plain<CheckDebtCollector>},

    {110, Plain<ShowLocatorMap>},
    {111, Plain<DrawMapBox>},
    {146, [](int left, int top, int, int, int x, int y) { DrawOverviewMap(left, top, x, y); }},
    {135, Plain<RunTerrainScanner>},

    {106, [](std::string_view to, std::string_view subject) { WriteMail(to, subject); }},
    {107, Plain<CheckNewMail>},
    {108, Plain<ReadMail>},

    {109, Plain<RunEventSection>},
    {178, [](int person) { TalkToPerson(person); }},
    {188, Plain<ChooseTavernPerson>},
    {183, Plain<AskTrivia>},
    {155, Plain<IsQuestFlagSet>},
    {156, Plain<SetQuestFlag>},
    {180, Plain<HasKey>},
    {162, Plain<EnterSpecialLocation>},
    {163, Plain<BossQuest1>},
    {164, Plain<BossQuest3>},
    {165, Plain<BossQuest4AndReturn>},
    {167, Plain<BossQuest6>},
    {168, Plain<BossQuest7>},
    {170, Plain<BossQuest9>},
};

}  // namespace

BuiltinTable FeatureBuiltins() { return Table; }
