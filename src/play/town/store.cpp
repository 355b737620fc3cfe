/*
 * Runs the question-and-answer loops in which a player picks a device by its number in the price
 * list. AskStockItem does the asking and hands back a definition from the shared StoreStock; the
 * buying and viewing loops judge that choice, print a refusal or act, then ask again until it
 * returns null. BuyFromStore and BuyForFortress share the price check, the confirmation and
 * Deliver, and differ in where the new item goes. BuyForFortress builds the list itself, while the
 * other two work on the list that is already there.
 */
#include "play/town/store.h"

#include "door/input.h"
#include "door/pictel.h"
#include "door/pictures.h"
#include "gamedata/economy.h"
#include "gamedata/fortress_stock.h"
#include "gamedata/game_texts.h"
#include "gamedata/inventory.h"
#include "gamedata/live_state.h"
#include "gamedata/prompts.h"
#include "play/menu/menu.h"
#include "play/town/store_stock.h"

namespace {

namespace text {
constexpr TextId TooDear{97}, PackFull{98}, Bought{99}, NotForSale{100};
constexpr TextId BuyThis{101}, BuyThisEnd{102};
constexpr TextId ViewWhich{300}, NothingToView{302}, NoPicture{303};
constexpr TextId FortressFull{1023};
constexpr TextRange PermanentWarning{2004, 2006};
}  // namespace text

using NumberedText = std::pair<int, TextId>;

// Doubles as the list of stores that sell for fortresses: BuyForFortress returns at once for a
// store without a row, so store 5 asks text 1011 and store 4 asks nothing.
constexpr NumberedText FortressPromptByStore[] = {
    {5, {1011}},  {6, {1015}},  {7, {1013}},  {8, {1012}},  {9, {1014}},
    {15, {1016}}, {26, {1017}}, {27, {1015}}, {33, {1010}}, {35, {1009}},
};

/// A fortress has room for only one device of each of these applications.
constexpr NumberedText RefusalOfSecond[] = {
    {application::FortressDefence, {1019}},
    {application::FortressShield, {1020}},
    {application::FortressGun, {1021}},
    {application::Shield, {1022}},
};

std::optional<TextId> TextFor(std::span<const NumberedText> table, int number) {
    const auto row = std::ranges::find(table, number, &NumberedText::first);
    return row == table.end() ? std::nullopt : std::optional(row->second);
}

struct StockPrompt {
    TextPiece Prompt;
    TextId NotListed = text::NotForSale;
    bool NewLineFirst = true;
    // False while viewing pictures, so V inside ViewStoreItemPicture does not start a second
    // viewer on top of the first.
    bool OffersPictures = true;
    int MaxLength = 25;
};

/// Null when the player leaves the question.
const TDeviceDef* AskStockItem(int store, const StockPrompt& prompt) {
    for (;;) {
        if (prompt.NewLineFirst) NewLine();
        Print(prompt.Prompt);
        const std::string answer = UpperCase(ReadLineTrimmed(prompt.MaxLength));
        // Text that is no number counts as 0, and neither 0 nor a negative number passes the tests
        // below, so the question is asked again.
        const std::int64_t number = ParseInteger(answer).value_or(0);
        if (answer.empty() || answer == "Q") return nullptr;
        if (answer == "?" || answer == "L") {
            ShowStoreStock(store);
        } else if (prompt.OffersPictures && (answer == "V" || answer == "X")) {
            ViewStoreItemPicture(store, false);
        } else if (number > std::ssize(StoreStock)) {
            Print(prompt.NotListed);
        } else if (number >= 1) {
            return &Definition(StoreStock[number - 1]);
        }
    }
}

bool CanAfford(const TDeviceDef& device) { return AdjustedPrice(device.Cost) <= CurrentUser.Money; }

bool AnswersYes(const auto&... question) {
    Print(question...);
    return Trim(AskUpperLine()) == "Y";
}

bool Confirms(const TDeviceDef& device) {
    return AnswersYes(text::BuyThis, ItemName(device.NewItem()), text::BuyThisEnd);
}

// Does not test the price again, so callers check CanAfford first. The player pays the adjusted
// price, but RecordSale gets the plain cost.
void Deliver(const TDeviceDef& device, TItem& slot) {
    slot = device.NewItem();
    SpendMoney(AdjustedPrice(device.Cost));
    RecordSale(device.Cost);
    Print(text::Bought);
}

bool IsPermanent(const TDeviceDef& device) {
    // The application comes first because other devices use Var3 for other flags; weapons keep
    // their weapon_bit values there.
    return device.Application == application::FortressSpecial && device.Var3.Has(special_bit::Permanent);
}

}  // namespace

void BuyFromStore(int store) {
    ShowStoreStock(store);
    while (const TDeviceDef* device = AskStockItem(store, {.Prompt = CurrentBuyPrompt})) {
        // Looked up afresh in each round, since the last purchase may have filled the slot; 0
        // means that none is free.
        const int slot = FirstFreeSlot(CurrentUser);
        if (!CanAfford(*device)) {
            Print(text::TooDear);
        } else if (slot == 0) {
            Print(text::PackFull);
        } else if (Confirms(*device)) {
            Deliver(*device, CurrentUser.Inventory[slot]);
        }
    }
}

void ViewStoreItemPicture(int store, bool listFirst) {
    if (listFirst) ShowStoreStock(store);
    const StockPrompt prompt{
        .Prompt = text::ViewWhich, .NotListed = text::NothingToView, .OffersPictures = false};
    while (const TDeviceDef* device = AskStockItem(store, prompt)) {
        if (device->AnsiPic.empty() || !PictureInLibrary(device->AnsiPic)) {
            Print(text::NoPicture);
            continue;
        }
        ClearScreen();
        ShowPicture(device->AnsiPic);
        if (device->Application == application::CloseWeapon) ShowWeaponAdvice();
    }
}

void BuyForFortress(int store, int fortress) {
    const std::optional<TextId> question = TextFor(FortressPromptByStore, store);
    if (!question || !FortressTable.Has(fortress)) return;
    BuildStoreStock(store);
    const StockPrompt prompt{.Prompt = *question, .NewLineFirst = false, .MaxLength = 40};
    auto& installed = FortressTable[fortress].Storage;
    while (const TDeviceDef* device = AskStockItem(store, prompt)) {
        const std::optional<TextId> onlyOne = TextFor(RefusalOfSecond, device->Application);
        // Equals installed.end() when there is no empty place, so it must not be dereferenced
        // before the test below.
        TItem* const slot = std::ranges::find_if(installed, &TItem::empty);
        if (!CanAfford(*device)) {
            Print(text::TooDear);
        } else if (onlyOne && FindStockItem(fortress, device->Application)) {
            Print(*onlyOne);
        } else if (slot == installed.end()) {
            Print(text::FortressFull);
        } else if (Confirms(*device) && (!IsPermanent(*device) || AnswersYes(text::PermanentWarning))) {
            // One purchase ends the visit, unlike in BuyFromStore. A permanent device gets here
            // only after a second Y, to the warning.
            return Deliver(*device, *slot);
        }
    }
}
