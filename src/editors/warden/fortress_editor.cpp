/*
 * Edits a fortress together with the goods lying in it. The goods are not part of the fortress
 * record: they are entries of the world's object table whose level is InFortress and whose X is
 * the fortress number. LoadRecord collects them with their slots, and StoreRecord writes the
 * record back and then brings each slot in line with its field. A fortress that is switched from
 * active to inactive is emptied and its record cleared.
 */
#include "editors/warden/fortress_editor.h"

#include "common/records/place.h"
#include "editors/warden/help_topics.h"
#include "editors/warden/item_line.h"
#include "editors/warden/paged_dialog.h"
#include "platform/textui/message_box.h"

namespace {

// Three columns of eight lines on the storage page. Goods beyond the 24th are not shown, and
// storing the lines leaves them as they are.
constexpr int GoodsShown = 24;
// Has to match the place of Password() in the constructor's list of pages, counted from 1.
constexpr int PasswordPage = 7;

class TFortressDialog : public TPagedDialog {
public:
    explicit TFortressDialog(WardenData& data) : TPagedDialog("Fortress Editor", topic::Fortress, data) {
        AddControls({{2, "~M~isc    ", ShowingPage(1)},
                     {4, "D~e~vices ", ShowingPage(2)},
                     {6, "Sale ~1~/2", ShowingPage(3)},
                     {8, "Sale ~2~/2", ShowingPage(4)},
                     {10, "~T~rading ", ShowingPage(5)},
                     {12, "~S~torage ", ShowingPage(6)},
                     {14, "Pass~w~ord ", [this] { RevealPassword(); }}},
                    MaxFortresses);
        // The order gives the pages their numbers, which the buttons above refer to: Trading()
        // comes fifth, so its button shows page 5. A page moved or inserted here needs those
        // numbers and PasswordPage changed too.
        for (const Fields& page : {Miscellany(), ItemGrid(fortress_.Storage, 6), Shop(1, 5), Shop(6, 8),
                                   Trading(), ItemGrid(goods_, 8), Password()}) {
            form_.AddPage(page);
        }
    }

private:
    std::string ListText(int number) const override {
        return IntToStr(number) + ":" + ProperCase(data_.World.Fortresses[number].Name);
    }

    void LoadRecord(int number) override {
        fortress_ = data_.World.Fortresses[number];
        goods_ = {};
        storedObjectSlots_ = {};
        const ObjectStore& objects = data_.World.Objects;
        for (int slot = 1, line = 1; slot <= objects.HighestSlot && line <= GoodsShown; ++slot) {
            const TItem& object = objects.Table[slot];
            if (object.empty() || object.MapLevel != InFortress || object.X != number) continue;
            goods_[line] = object;
            storedObjectSlots_[line++] = slot;
        }
        form_.Load();
    }

    void StoreRecord(int number) override {
        // Read before the record is overwritten below, since only the change from active to
        // inactive abandons the fortress. One that was inactive already is just stored.
        const bool wasActive = data_.World.Fortresses[number].Active;
        form_.Store();
        data_.World.Fortresses[number] = fortress_;
        // Goods are stored before the fortress is abandoned, so that those typed in the same edit
        // are moved out with the rest.
        for (int line = 1; line <= GoodsShown; ++line)
            StoreGood(number, storedObjectSlots_[line], goods_[line]);
        if (wasActive && !fortress_.Active) Abandon(number);
    }

    /// As the game abandons a fortress: whatever stayed inside would turn up in the next one to get its
    /// number.
    void Abandon(int number) {
        // Taken from the edited copy, so a location changed in the same edit is where everything
        // ends up.
        const Place square = PlaceOf(fortress_);
        const auto isInside = [&](const auto& thing) {
            return thing.MapLevel == InFortress && thing.X == number;
        };
        for (TItem& object : data_.World.Objects.Table) {
            if (!object.empty() && isInside(object)) MoveTo(object, square);
        }
        // Dead users are left where they are.
        const auto sleepsInside = [&](const TUserRecord& user) { return user.Alive && isInside(user); };
        for (int user = 1; user <= MaxUsers; ++user) {
            if (!sleepsInside(data_.Users.Load(user))) continue;
            data_.Users.Amend(user, [&](TUserRecord& sleeper) {
                // Tested again on the record that Amend hands over, which need not equal the one
                // loaded above.
                if (sleepsInside(sleeper)) MoveTo(sleeper, square);
            });
        }
        // Comes last, when objects and sleepers have left. Devices in Storage and ShopItems belong
        // to the record and are erased with it.
        data_.World.Fortresses[number] = {};
    }

    // Replaces the object in the slot by the item of the line. Slot 0 means that the line was
    // empty when loaded, so there is nothing to remove.
    void StoreGood(int fortress, int slot, TItem item) {
        ObjectStore& objects = data_.World.Objects;
        const TItem before = slot == 0 ? TItem{} : objects.Table[slot];
        // An untouched line ends here, whether it was empty before and after or holds the same
        // bytes. Without this, each store would remove and recreate all the goods shown.
        if (before.empty() ? item.empty() : BytesOf(before) == BytesOf(item)) return;
        if (data_.DebugMode) ui::ShowWarning(DescribeChange(before, item));
        // Removed before the new one is created, so that a replacement does not need a second free
        // slot.
        if (slot != 0) objects.Remove(slot);
        if (item.empty()) return;
        // A typed item is new and has no place yet. LoadRecord finds goods by this level and X, so
        // without the move it would not show up in the fortress.
        MoveTo(item, {InFortress, fortress, 0});
        if (objects.Create(item) == 0)
            ui::ShowError("The object table is full. " + Describe(item) + " was not created.");
    }

    std::string Describe(const TItem& item) const { return ObjectDescription(data_.DefinitionTable, item); }

    std::string DescribeChange(const TItem& before, const TItem& after) const {
        if (after.empty()) return "Deleted " + Describe(before);
        if (before.empty()) return "Added " + Describe(after);
        return "Changed " + Describe(before) + " to " + Describe(after);
    }

    void RevealPassword() {
        // Whoever already sees the page is not asked again.
        if (form_.CurrentPage() == PasswordPage) return;
        if (ui::AskYesOrNo("Warning! This will reveal confidential base-owner-only information. Continue?"))
            form_.ShowDialogPage(PasswordPage);
    }

    Fields Miscellany() {
        return {
            {"Fortress Name", Row(2), Name(fortress_.Name)},
            {"Location (X,Y,Z)", Row(4), Coordinates(fortress_.X, fortress_.Y, fortress_.MapLevel)},
            {"Owner", Row(6), Number(fortress_.Owner)},
            {"Energy storage", Row(8), Number(fortress_.EnergyStock)},
            {"Medical storage", Row(10), Number(fortress_.MedicalStock)},
            {"Money in treasury", Row(12), Number(fortress_.Treasury)},
            {"Active", Row(14), YesNoButtons(fortress_.Active)},
        };
    }

    /// All the devices on sale, and then their prices, so that Tab goes down one column before the other.
    Fields Shop(int first, int last) {
        Fields items{{"Device Name", Heading(6, 2, 15)}, {"Sale Price", Heading(28, 2, 15)}}, prices;
        for (int k = first; k <= last; ++k) {
            // Rows are counted from the first device of the page: Shop(6, 8) puts devices 6, 7 and
            // 8 on rows 4, 6 and 8.
            const int y = 4 + 2 * (k - first);
            const std::string number = '#' + IntToStr(k);
            items.push_back(
                {number, Beside(2, y, 4, 20), ItemInputLine(data_.DefinitionTable, fortress_.ShopItems[k])});
            prices.push_back(
                {"Sale Price " + number, Unlabeled({28, y, 15, 1}), Number(fortress_.ShopPrices[k])});
        }
        items.insert(items.end(), prices.begin(), prices.end());
        return items;
    }

    Fields Trading() {
        return {
            {"Energy for sale", Row(2), Number(fortress_.EnergyForSale)},
            {"Price per energy unit", Row(4), Number(fortress_.EnergyUnitPrice)},
            {"Medical for sale", Row(6), Number(fortress_.MedicalForSale)},
            {"Price per med unit", Row(8), Number(fortress_.MedicalUnitPrice)},
            {"Teleportation price", Row(10), Number(fortress_.TeleportPrice)},
            {"Traders union listing", Row(12), YesNoButtons(fortress_.UnionListing)},
            {"Holostore listing", Row(14),
             YesNoButtons({fortress_.FortressFlags, fortress_flag::HolostoreListing})},
        };
    }

    Fields Password() { return {{"Fortress Password", Row(2), Text(fortress_.Password, UpperCase)}}; }

    // The working copy that the fields are bound to. The world's record changes only in
    // StoreRecord and Abandon.
    TFortressRecord fortress_;
    Slots<TItem, GoodsShown> goods_;
    /// Where each of the goods lies in the object table; 0: nowhere.
    Slots<int, GoodsShown> storedObjectSlots_;
};

}  // namespace

void RunFortressEditor(WardenData& data) {
    // Set on opening the editor, whether or not a record is changed afterwards.
    data.FortressesEdited = true;
    TFortressDialog(data).Edit();
}
