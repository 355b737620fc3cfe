/*
 * Turns the energy stock of a fortress into wounds and lost possessions for the current player.
 * Both are worked out from the stock before the countdown, each with its own divisor from the
 * setup. If both come to 0 the charge fizzles; otherwise possessions go first, then hit points,
 * and last the stock is emptied and saved together with the player. The owner gets news of each
 * result.
 */
#include "play/fortress/self_destruct.h"

#include <algorithm>
#include <utility>

#include "gamedata/data_set.h"
#include "gamedata/game_log.h"
#include "gamedata/inventory.h"
#include "gamedata/items.h"
#include "gamedata/live_state.h"
#include "gamedata/players.h"
#include "gamedata/prompts.h"
#include "play/combat/damage.h"

namespace {

namespace text {
constexpr TextRange Armed{1347, 1350}, Fizzles{1353, 1354}, Explodes{1355, 1357}, Wounded{1360, 1361};
constexpr TextId Count{1351}, CountEnd{1352}, Destroyed{1358}, DestroyedEnd{1359}, WoundedEnd{1362};
}  // namespace text

namespace news_text {
constexpr TextId Fizzled{2627}, Exploded{2622}, ExplodedEnd{2623};
constexpr TextId Raider{2626}, Lost{2625}, LostEnd{2624}, Wounded{2620}, WoundedEnd{2621};
}  // namespace news_text

void CountDown() {
    Print(text::Armed);
    NewLineWaitForKey();
    NewLine();
    for (int second = 5; second >= 1; --second) {
        Print(text::Count, second, text::CountEnd);
        Pause(1000);
    }
}

bool OwnsAnything(const TUserRecord& user) {
    return !std::ranges::all_of(user.Inventory, &TItem::empty) ||
           !std::ranges::all_of(user.Equipment, &TItem::empty);
}

void DestroyPossessions(int count, int owner) {
    bool any = false;
    // Ends early once he has nothing left. A draw that yields no item still uses up one of the
    // tries.
    for (int i = 0; i < count && OwnsAnything(CurrentUser); ++i) {
        TItem* const item = RandomPossession(CurrentUser);
        if (!item) continue;
        any = true;
        // The slot is emptied first, and the name is taken from the item that was in it.
        const std::string name = ItemName(std::exchange(*item, {}));
        Print(text::Destroyed, name, text::DestroyedEnd);
        AppendToPlayerNews(owner, news_text::Raider, PlayerName(), news_text::Lost, name, news_text::LostEnd);
    }
    if (any) NewLine();
}

}  // namespace

void SelfDestruct(int fortress) {
    TFortressRecord& record = FortressTable[fortress];
    const auto share = [&](int divisor) {
        // A stock of 1000 with a divisor of 50 gives 20.
        return CompToLong(Round(SafeDivide(record.EnergyStock, divisor)));
    };
    const int damage = share(SetupRecord.RobberyFigureA), items = share(SetupRecord.RobberyFigureB);

    CountDown();
    // This way out leaves the energy stock untouched.
    if (damage == 0 && items == 0) {
        Print(text::Fizzles);
        return AppendToPlayerNews(record.Owner, news_text::Fizzled);
    }
    Print(text::Explodes);
    AppendToPlayerNews(record.Owner, news_text::Exploded, record.EnergyStock, news_text::ExplodedEnd);
    DestroyPossessions(items, record.Owner);
    // Limited to what he has left, so the messages give the real loss: a damage of 80 against 30
    // hit points is reported as 30. At 0 hit points nothing is said.
    if (const int wound = std::min<int>(damage, CurrentUser.HitPoints); wound > 0) {
        Print(text::Wounded, wound, text::WoundedEnd);
        Wound(CurrentUser, wound);
        AppendToPlayerNews(record.Owner, news_text::Raider, PlayerName(), news_text::Wounded, wound,
                           news_text::WoundedEnd);
    }
    // The stock is spent on the disk with what it did to him.
    SaveWithCurrentUser([&] { record.EnergyStock = 0; });
}
