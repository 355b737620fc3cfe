/*
 * Asks the owner for the listings, the toll and the teleport price of his fortress. Each function
 * explains the setting, waits for the answer and only then stores it through ClaimInFortress, so
 * no turn is held while he thinks.
 */
#include "play/fortress/settings.h"

#include "gamedata/fortress_stock.h"
#include "gamedata/game_texts.h"
#include "gamedata/live_state.h"
#include "gamedata/prompts.h"

namespace {

namespace text {
constexpr TextRange AboutUnion{1281, 1282}, AboutHolostore{435, 439};
constexpr TextId AskUnion{1283}, AskHolostore{440};
constexpr TextRange AboutToll{2896, 2897};
constexpr TextId NoTollGate{2891}, PresentToll{2892}, NoToll{2893}, TollOf{2894}, PresentTollEnd{2895};
constexpr TextId AskToll{2898};
constexpr TextRange AskTeleportPrice{1629, 1635};
}  // namespace text

bool HasTollDevice(int fortress) { return BestItemLevel(fortress, special_group::TollLevel).has_value(); }

}  // namespace

void SetFortressPublic(int fortress) {
    Print(text::AboutUnion);
    const bool listed = AskYesNo(text::AskUnion);
    ClaimInFortress([&] { FortressTable[fortress].UnionListing = listed; });
}

void ToggleFortressFlag(int fortress) {
    Print(text::AboutHolostore);
    const bool listed = AskYesNo(text::AskHolostore);
    ClaimInFortress([&] {
        auto& flags = FortressTable[fortress].FortressFlags;
        // Only the one bit is set or cleared; the other flags in the field keep their values.
        if (listed) {
            flags |= fortress_flag::HolostoreListing;
        } else {
            flags &= ~fortress_flag::HolostoreListing;
        }
    });
}

void SetFortressToll(int fortress) {
    // Without a toll device in the fortress, the toll can be neither seen nor changed here.
    if (!HasTollDevice(fortress)) return Print(text::NoTollGate);
    const Long& toll = FortressTable[fortress].Toll;
    Print(text::AboutToll, text::PresentToll);
    if (toll > 0) {
        Print(text::TollOf, toll);
    } else {
        Print(text::NoToll);
    }
    Print(text::PresentTollEnd);
    // A negative answer counts as 0, which is shown as no toll the next time.
    const int newToll = std::max(AskNumber(text::AskToll), 0);
    ClaimInFortress([&] { FortressTable[fortress].Toll = newToll; });
}

void SetFortressTeleportPrice(int fortress) {
    Print(text::AskTeleportPrice);
    // As with the toll, -5 is stored as 0.
    const int price = std::max(AskNumber(), 0);
    ClaimInFortress([&] { FortressTable[fortress].TeleportPrice = price; });
}
