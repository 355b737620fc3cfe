/*
 * Shows the Puritron's parts in one dialog, whose fields are bound directly to the game record in
 * memory. After OK, the provider names are compared with a copy made beforehand, and those of
 * present parts are looked up among the users.
 */
#include "editors/warden/puritron_status.h"

#include "editors/shared/form.h"
#include "editors/warden/help_topics.h"
#include "platform/textui/message_box.h"

namespace {

// Indexed by part number from 1, so the order matters: part 3 is the Filtron.
constexpr Slots<const char*, PuritronPartCount> PartNames{{"Rad Extract", "Storage Vessel", "Filtron",
                                                           "Circulator", "Nova Cell", "Vent", "Recycler",
                                                           "CPU", "Rad Converter"}};

Fields PartFields(TMDataRecord& state) {
    Fields fields{
        {"Part Name", Heading(3, 2, 20)},
        {"Present", Heading(24, 2, 14)},
        {"Reroll", Heading(39, 2, 13)},
        {"Provider Real Name", Heading(53, 2, 20)},
    };
    for (int part = 1; part <= PuritronPartCount; ++part) {
        TPuritronSlot& slot = state.PuritronSlots[part];
        // Part 1 stands on row 4 and part 9 on row 12, just above the buttons on row 14.
        const int y = 3 + part;
        fields.push_back({'#' + IntToStr(part), Heading(2, y, 4)});
        fields.push_back({PartNames[part], Heading(6, y, 17)});
        fields.push_back({"", Unlabeled({24, y, 14, 1}), CheckBoxes({{"Present", slot.Present}})});
        fields.push_back({"", Unlabeled({39, y, 13, 1}), CheckBoxes({{"Reroll", slot.Reroll}})});
        fields.push_back({"", Unlabeled({53, y, 20, 1}), Name(slot.Provider)});
    }
    return fields;
}

bool IsKnownPlayer(const UserFile& users, std::string_view realName) {
    for (int user = 1; user <= MaxUsers; ++user) {
        const TUserRecord record = users.Load(user);
        // A free record is skipped, so a name left in it does not count as a player.
        if (!record.IsFree() && EqualsIgnoringCase(record.RealName, realName)) return true;
    }
    return false;
}

}  // namespace

void RunPuritronStatus(WardenData& data) {
    ui::Dialog dialog("Puritron Status", 75, 17, topic::Puritron);
    // Copied before the form can change the record, because the former provider names are needed
    // after OK.
    const TMDataRecord before = data.World.GameRecord;
    Form form(dialog);
    form.AddPage(PartFields(data.World.GameRecord));
    dialog.AddDefaultButton({50, 14}, 10, "~O~K");
    dialog.AddCancelButton({63, 14}, 10, "Cancel");
    if (!form.Run()) return;

    // Reached only after OK, so a cancelled dialog does not mark the world as edited.
    data.WorldStateEdited = true;
    for (int part = 1; part <= PuritronPartCount; ++part) {
        TPuritronSlot& slot = data.World.GameRecord.PuritronSlots[part];
        // The record number was the former provider's; the new one is known by his name.
        if (slot.Provider != before.PuritronSlots[part].Provider) slot.ProviderNumber = 0;
        // A part that is not present needs no provider. An unknown name brings a warning but stays
        // in the record.
        if (!slot.Present || IsKnownPlayer(data.Users, slot.Provider)) continue;
        ui::ShowWarning(std::string("Puritron Part ") + PartNames[part] + "(#" + IntToStr(part) +
                        ") provider name " + Quoted(slot.Provider) + " not found in user listing!!");
    }
}
