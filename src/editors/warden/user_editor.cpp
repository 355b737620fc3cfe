/*
 * Edits one player record at a time on nine pages of controls, all of them bound to fields of the
 * single buffer user_. Loading fills user_ first and the form second; storing runs the other way,
 * through a trial that decides whether the record may be written at all. The page builders only
 * describe the controls, and the constructor adds them to the form once. The numbers on the page
 * buttons must agree with the order in which the pages are added.
 */
#include "editors/warden/user_editor.h"

#include "editors/warden/help_topics.h"
#include "editors/warden/item_line.h"
#include "editors/warden/paged_dialog.h"
#include "platform/textui/message_box.h"

namespace {

// The position of a label decides its bit in QuestFlags: the first has mask 1, the second 2, and
// Quest #13 has 1 << 12 = 4096. A label put in between would move every later quest to another
// bit, so new ones belong at the end.
constexpr const char* QuestLabels[] = {
    "Quest #1: Troy's Steaks", "Quest #2: BW Location", "Quest #3: DW City",  "Quest #4: Tetris Game",
    "Quest #5: T.A.D.S.U.",    "Quest #6: Xeboc",       "Quest #7: Kirk",     "Quest #8: Cabal Warrior",
    "Quest #9: Spider Droid",  "Quest #10: Windows",    "Quest #11: History", "Quest #12: Kill, Inc",
    "Quest #13: Freedom City",
};

/// A record without a name is neither free nor anybody's, and the game refuses a register that holds one.
TextBinding RealName(decltype(TUserRecord::RealName)& field) {
    TextBinding binding = Name(field);
    // The capture copies the reader that Name made before this assignment replaces it, so the new
    // reader wraps the old one. A text of blanks only, such as "   ", trims to nothing and yields
    // an empty Change; other text reaches the old reader untrimmed.
    binding.Read = [read = binding.Read](const std::string& text) {
        return Trim(text).empty() ? Change{} : read(text);
    };
    binding.Complaint = MustBe("a name, or NIL USER for a free record");
    return binding;
}

class TUserDialog : public TPagedDialog {
public:
    explicit TUserDialog(WardenData& data) : TPagedDialog("User Editor", topic::User, data) {
        AddControls({{2, "P~e~rsonal", ShowingPage(1)},
                     {4, "~S~tats   ", ShowingPage(2)},
                     {6, "~F~inances", ShowingPage(3)},
                     {8, "~C~ombat  ", ShowingPage(4)},
                     {10, "P~r~efs   ", ShowingPage(5)},
                     {12, "~Q~uests  ", ShowingPage(7)},
                     {14, "~M~isc    ", ShowingPage(6)},
                     {16, "Eq~u~ip   ", ShowingPage(8)},
                     {18, "~I~nv     ", ShowingPage(9)}},
                    MaxUsers);
        // The place in this list is the page number that ShowingPage uses. The buttons stand in
        // another order: Quests comes before Misc on screen, yet Miscellany is page 6 and Quests
        // page 7. The pages are built in the constructor's body because user_, to which their
        // controls are bound, does not exist yet while the base class is constructed.
        for (const Fields& page : {Personal(), Stats(), Finances(), Combat(), Preferences(), Miscellany(),
                                   Quests(), Equipment(), ItemGrid(user_.Inventory, 6)}) {
            form_.AddPage(page);
        }
    }

private:
    void LoadRecord(int number) override {
        // The record has to be in user_ before the form loads, because the controls take their
        // values from there.
        user_ = data_.Users.Load(number);
        form_.Load();
    }

    /// The player may have played on since his record was shown.
    void StoreRecord(int number) override {
        // The order of the three steps matters. The record handed in replaces the one shown, the
        // form then lays its values over it, and the result goes back. A field without a control
        // therefore keeps the value it has in the record handed in, not the one it had when the
        // dialog loaded it.
        data_.Users.Amend(number, [this](TUserRecord& record) {
            user_ = record;
            form_.Store();
            record = user_;
        });
    }

    /// While a node plays him, his node has the last word on what it changes.
    bool MayStoreRecord(int number) override {
        // A trial store: the form writes into user_, the bytes are compared with the copy taken
        // before, and the copy is put back whatever the outcome. Without that last step a refused
        // edit would stay in user_ as if it had been loaded.
        const TUserRecord shown = user_;
        form_.Store();
        const bool edited = BytesOf(user_) != BytesOf(shown);
        user_ = shown;
        // The hold is tried only for a real edit, so leafing through unchanged records never needs
        // one and raises no message, even for a player who is on line.
        if (!edited || UserFile::TryHoldRecord(number)) return true;
        // The alias comes from the copy, so the message names the player as he was shown, even if
        // the alias is what was edited.
        ui::ShowError(ProperCase(shown.Alias) + " is on line. Store the change once that visit has ended.");
        return false;
    }

    Fields Personal() {
        return {
            {"Real Name", Row(2), RealName(user_.RealName)},
            {"Alias", Row(4), Name(user_.Alias)},
            {"Alive", Row(6), YesNoButtons(user_.Alive)},
            {"Sex", Row(8, 3), RadioButtons({"Male", "Female", "Other"}, user_.Sex, sex::Male)},
        };
    }

    Fields Stats() {
        return {
            {"Strength", Row(2), Number(user_.Strength)},
            {"Dexterity", Row(4), Number(user_.Dexterity)},
            {"Agility", Row(6), Number(user_.Agility)},
            {"Maximum Hit Points", Row(8), Number(user_.MaxHitPoints)},
            {"Current Hit Points", Row(10), Number(user_.HitPoints)},
            {"Level", Row(12), Number(user_.Level)},
            {"Experience", Row(14), Number(user_.Experience)},
        };
    }

    Fields Finances() {
        return {
            {"Normal Account", Row(2), Number(user_.BankAccount)},
            {"Game Account", Row(4), Number(user_.GameAccount)},
            {"Loan", Row(6), Number(user_.Loan)},
            {"Money on hand", Row(8), Number(user_.Money)},
            {"Accumulated Rent", Row(10), Number(user_.AccumulatedRent)},
        };
    }

    Fields Combat() {
        return {
            {"Hits", Row(2), Number(user_.Hits)},
            {"Misses", Row(4), Number(user_.Misses)},
            {"Total Combat", Row(6), Number(user_.CombatCount)},
            {"Kills", Row(8), Number(user_.Kills)},
            {"Times Fleed", Row(10), Number(user_.TimesFled)},
            {"Times Surrendered", Row(12), Number(user_.TimesSurrendered)},
        };
    }

    Fields Preferences() {
        const auto with = [this](int bit) { return Flag(user_.OptionFlags, bit); };
        // For options whose bit means "off" while the label says "on". With the Unranked bit set
        // the box Rankings is not ticked, and ticking it clears the bit.
        const auto without = [this](int bit) { return Flag(user_.OptionFlags, bit, false); };
        return {
            {"Misc. Preferences", Beneath({3, 3, 40, 6}),
             CheckBoxes({
                 {"Forced ANSI", user_.ForcedAnsi},
                 {"Colored Map", user_.ColouredMap},
                 {"Expert Mode", user_.ExpertMode},
                 {"Diagnostics", with(option::Diagnostics)},
                 {"Enh Char sheet", without(option::PlainProfile)},
                 {"Store Colors", without(option::NoStoreColors)},
                 {"Old-age del.", without(option::NeverDeleted)},
                 {"Tax Donations", without(option::NoTaxShare)},
                 {"Rankings", without(option::Unranked)},
                 {"PICTEL Quick", with(option::PictelQuick)},
                 {"Inv Row Disp", with(option::InventoryByRows)},
                 {"PT Tiny Fort", with(option::SmallFortress)},
             })},
            {"Combat Mode", Beneath({3, 11, 40, 3}),
             RadioButtons({"Statistical Combat", "Alpha-Key Combat", "Reflex-Action Combat"},
                          user_.CombatMode, combat_mode::Statistical)},
        };
    }

    // The Z of the labels is the map level, which comes last here. The object listing in the
    // viewers puts it first.
    Fields Miscellany() {
        return {
            {"Coordinates (X,Y,Z)", Row(2), Coordinates(user_.X, user_.Y, user_.MapLevel)},
            {"EMWarp Anchor (X,Y,Z)", Row(4), Coordinates(user_.AnchorX, user_.AnchorY, user_.AnchorLevel)},
            {"Deaths Today", Row(6), Number(user_.DeathsToday)},
            {"Last Message Read", Row(8), Number(user_.LastMessageRead)},
            {"Hunger Points", Row(10), Number(user_.Hunger)},
            {"Minutes used today", Row(12), Number(user_.MinutesToday)},
        };
    }

    Fields Quests() {
        std::vector<CheckBox> boxes;
        boxes.reserve(std::size(QuestLabels));
        for (int bit = 0; bit < std::ssize(QuestLabels); ++bit)
            boxes.push_back({QuestLabels[bit], Flag(user_.QuestFlags, 1u << bit)});
        // The height of 13 equals the number of labels, so a further quest needs a taller box as
        // well.
        return {{"Special Quest Completion", Beneath({3, 3, 40, 13}), CheckBoxes(boxes)}};
    }

    Fields Equipment() {
        // Ties an input line to one slot of the record; the definition table is passed along
        // because a slot holds an item, not its name.
        const auto worn = [this](int slot) {
            return ItemInputLine(data_.DefinitionTable, user_.Equipment[slot]);
        };
        return {
            {"Close combat weapon", Row(2), worn(equipment::CloseWeapon)},
            {"Ranged combat weapon", Row(4), worn(equipment::RangedWeapon)},
            {"Auxilary weapon", Row(6), worn(equipment::AuxWeapon)},
            {"Armor", Row(8), worn(equipment::Armour)},
            {"Laptop", Row(10), worn(equipment::Laptop)},
            {"Medical Lining", Row(12), worn(equipment::MedicalLining)},
        };
    }

    // Shared by all pages and by the three overrides above. The controls stay bound to this one
    // object, so loading another record assigns to it and never replaces it.
    TUserRecord user_;
};

}  // namespace

void RunUserEditor(WardenData& data) { TUserDialog(data).Edit(); }
