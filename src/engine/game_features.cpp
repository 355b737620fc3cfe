/*
 * Runs the screen or dialogue that belongs to a feature number. RunGameFeature packs the item's
 * address and the text into a Request, looks the number up in Features and calls the function
 * found there. Each entry takes from the Request just what it needs, and most go through Call,
 * which ignores it.
 */
#include "engine/game_features.h"

#include "gamedata/data_set.h"
#include "gamedata/game_texts.h"
#include "gamedata/live_state.h"
#include "gamedata/text_display.h"
#include "play/fortress/directory.h"
#include "play/laptop/code_table.h"
#include "play/laptop/equipment_list.h"
#include "play/laptop/navigation.h"
#include "play/laptop/programs.h"
#include "play/quests/conversation.h"
#include "play/quests/quest_flags.h"
#include "play/quests/stories.h"
#include "play/society/mail.h"
#include "play/society/news.h"
#include "play/society/notebook.h"
#include "play/society/rankings.h"
#include "play/town/statistics.h"
#include "play/walk/map_displays.h"
#include "play/walk/scanner.h"

namespace {

namespace text {
constexpr TextRange Notice{2655, 2656};
}

constexpr int LocalMapSize = 9;

struct Request {
    ScriptAddress ItemAddress;
    std::string_view Text;

    // The address is turned into a record only when a feature asks for it, which is why a nil
    // address does no harm to the others.
    TItem& Item() const { return ScriptRecord<TItem>(ItemAddress); }
};

struct GameFeature {
    int Number;
    // A plain function pointer, so a lambda in the table must capture nothing and get all it needs
    // from the Request.
    void (*Run)(Request);
};

/// A feature that needs neither the item nor the text.
template <auto Feature>
void Call(Request) {
    Feature();
}

// Only 4 and 15 use the item, so these need a real address; 4, 10 and 13 use the text.
constexpr GameFeature Features[] = {
    {4, [](Request request) { InstallFeatureItems(request.Item(), request.Text); }},
    {5, Call<RunPlayerNotebook>},
    {6, Call<SetNavigationTarget>},
    {8, [](Request) { ShowRankings(true); }},
    {9, Call<ShowLog>},
    {10, [](Request request) { UseAnchorDevice(request.Text); }},
    {11, Call<ShowFortressOverview>},
    {12, Call<AskChargeUseOption>},
    {13, [](Request request) { ShowStatistics(CurrentUser, request.Text); }},
    {14, [](Request) { DrawMapBox(PlayerPlace(), LocalMapSize); }},
    {15, [](Request request) { RunTerrainScanner(request.Item()); }},
    {16, [](Request) { ShowGameStringRange(WorldData.TroyinfoText, false); }},
    {17, Call<ChooseMailAction>},
    {18, Call<GrantOneTimeBonus>},
    {19, Call<ShowEquipmentList>},
    {20, Call<ShowCodeTable>},
    {21, [](Request) { ReadForQuest(WorldData.HistoryText, quest::History); }},
    {22, Call<TellQuestTenStory>},
    {23, Call<ShowFortressDirectory>},
    {24, Call<ChooseOneToTen>},
    {25, [](Request) { ReadForQuest(WorldData.SpweapText, quest::SpecialWeapons); }},
    {26, [](Request) { ShowGameStringRange(WorldData.WeapsmthText, false); }},
    {27, [](Request) { Print(text::Notice); }},
    {28, [](Request) { ShowGameStringRange(WorldData.LaphelpText, false); }},
};

}  // namespace

void RunGameFeature(ScriptAddress item, int feature, std::string_view text) {
    const GameFeature* found = std::ranges::find(Features, feature, &GameFeature::Number);
    // A number without an entry, such as 7, gives the end of the table, which must not be called
    // through.
    if (found != std::end(Features)) found->Run({item, text});
}
