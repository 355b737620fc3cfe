/*
 * Prints a full page about one fortress and waits for a key. ShowFortressStatus checks the number,
 * then lays out six two-column rows through ShowRow, with figures on the right or, in the last two
 * rows, a text chosen by the union listing and by HolostoreState. The device list follows, and
 * GetKey holds the page until the player has read it.
 */
#include "play/fortress/status.h"

#include "gamedata/fortress_stock.h"
#include "gamedata/game_texts.h"
#include "gamedata/live_state.h"
#include "gamedata/objects.h"
#include "gamedata/places.h"
#include "gamedata/profile.h"
#include "gamedata/prompts.h"
#include "play/fortress/building.h"
#include "play/fortress/device_page.h"
#include "play/fortress/shop.h"

namespace {

namespace text {
constexpr TextId Name{643}, Square{644}, Owner{645}, Pool1{646}, Pool2{647}, Pool3{648};
constexpr TextId Treasury{649}, Stored{650}, Energy{651}, Medical{652}, Union{653}, Holostore{654};
constexpr TextId Listed{1279}, Unlisted{1280};
constexpr TextId NotInHolostore{412}, LacksStation{413}, LacksGoods{414}, InHolostore{415};
}  // namespace text

/// A game text on the right brings its own line end.
void ShowRow(TextId label, const TextPiece& value, TextId rightLabel, const TextPiece& rightValue) {
    constexpr int RightColumn = 38;
    Print(label, value);
    PadToColumn(RightColumn);
    Print(rightLabel, rightValue);
    // A number such as the treasury leaves the cursor on the row, so it is ended here; a text
    // would get a blank line after it.
    if (!std::holds_alternative<TextId>(rightValue.Value)) NewLine();
}

// The first obstacle decides the text, in the order flag, station, goods. With the flag and a
// station of level 1 but 0 goods for sale the answer is LacksGoods; without the flag the other two
// are not looked at.
TextId HolostoreState(int fortress) {
    if (!(FortressTable[fortress].FortressFlags & fortress_flag::HolostoreListing))
        return text::NotInHolostore;
    if (FortressSpecialLevel(fortress) == 0) return text::LacksStation;
    return ShopItemCount(fortress) == 0 ? text::LacksGoods : text::InHolostore;
}

}  // namespace

void ShowFortressStatus(int fortress, bool inFight) {
    if (!FortressTable.Has(fortress)) return;
    const TFortressRecord& record = FortressTable[fortress];
    ClearScreen();
    ShowProfileBanner("Fortress Status", ProperCase(record.Name));
    NewLine();
    ShowRow(text::Name, record.Name, text::Treasury, record.Treasury);
    ShowRow(text::Square, CoordinatesText(PlaceOf(record)), text::Stored, StoredObjects(fortress).size());
    ShowRow(text::Owner, ProperCase(FortressOwnerAlias(fortress)), text::Energy, record.EnergyStock);
    ShowRow(text::Pool1, record.LinePool[1], text::Medical, record.MedicalStock);
    ShowRow(text::Pool2, record.LinePool[2], text::Union,
            record.UnionListing ? text::Listed : text::Unlisted);
    ShowRow(text::Pool3, record.LinePool[3], text::Holostore, HolostoreState(fortress));
    NewLine();
    ShowProfileBanner("Specialty Devices");
    NewLine();
    ShowFortressDevices(fortress, inFight);
    NewLine();
    ShowProfileBanner("Press Any Key");
    GetKey();
}
