/*
 * Edits the device definitions one record at a time. LoadRecord copies a table entry into a
 * working copy and fills the form from it; StoreRecord takes the form back into the copy and then
 * the copy into the table. The bindings at the top turn fields into text and back, and hand out a
 * change only once the whole text has been accepted. Codes and flags bypass the text lines and
 * change the working copy directly through the dialogs of CodeNames. Inserting and removing work
 * on the table itself and then reload the copy.
 */
#include "editors/custom/device_editor.h"

#include <cmath>

#include "common/numbers.h"
#include "editors/custom/help_topics.h"
#include "editors/custom/table_dialog.h"
#include "editors/shared/listings.h"
#include "platform/textui/input_line.h"
#include "platform/textui/label.h"
#include "platform/textui/message_box.h"
#include "storage/data_tables.h"

namespace {

// The list and the search both build on this text, so a search string may run on into the suffix.
std::string FullName(const TDeviceDef& device) {
    return device.Name.str() + DeviceValueSuffix(device.NewItem());
}

/// Two numbers with a slash between them; one number stands for both.
TextBinding Uses(TDeviceDef& device) {
    return {[&] { return IntToStr(device.MaxUse) + "/" + IntToStr(device.UsesLeft); },
            [&](const std::string& text) -> Change {
                const auto parts = Split(text, '/');
                // Without a slash there is one part, which is front and back at once: "5" sets
                // both fields to 5, while "10/3" sets MaxUse to 10 and UsesLeft to 3.
                const auto most = ReadNumber<std::uint16_t>(parts.front());
                const auto left = ReadNumber<std::uint16_t>(parts.back());
                if (parts.size() > 2 || !most || !left) return {};
                return [&device, most, left] {
                    device.MaxUse = *most;
                    device.UsesLeft = *left;
                };
            },
            MustBe("one number from 0 to 65535, or two with \"/\" between them")};
}

/// Numbers beyond the last store are ignored.
TextBinding Stores(TDeviceDef& device) {
    constexpr int RoomForAllStores = 120;
    return {[&] { return StoreNumbers(device); },
            [&](const std::string& text) -> Change {
                // Collected apart from the record, so that one bad word refuses the whole text and
                // leaves the field as it was.
                decltype(device.Stores) stores;
                for (const std::string_view word : SplitWords(text)) {
                    const auto store = ReadNumber<std::uint32_t>(word);
                    if (!store) return {};
                    stores.Set(*store);
                }
                return [&device, stores] { device.Stores = stores; };
            },
            MustBe("store numbers from 0 to 39 with blanks between them"), RoomForAllStores};
}

/// A whole number, or a fraction that is rounded.
TextBinding Cost(TDeviceDef& device) {
    TextBinding binding = Number(device.Cost);
    binding.Read = [&device, readWhole = binding.Read](const std::string& text) -> Change {
        // Whole numbers are tried first because a double cannot hold every large integer exactly.
        // "99.7" is refused here, goes on to ParseReal and is stored as 100.
        if (Change change = readWhole(text)) return change;
        const auto cost = ParseReal(Trim(text));
        // Keeps the rounded value within a signed 64-bit integer.
        if (!cost || std::abs(*cost) >= 0x1p63) return {};
        return [&device, cost] { device.Cost = Round(*cost); };
    };
    return binding;
}

std::string GroupedHex(const BitSet<64>& flags) {
    std::string digits = HexOfEightBytes(flags);
    // Works from the right, because an insertion moves the digits after it: 0123456789ABCDEF
    // becomes 0123:4567:89AB:CDEF.
    for (const int at : {12, 8, 4}) digits.insert(at, 1, ':');
    return digits;
}

// No value means that the dialog was cancelled, which is not the same as an empty text confirmed
// with Ok.
std::optional<std::string> AskSearchString() {
    ui::Dialog dialog("Device Search", 33, 8, topic::Devices);
    auto& line = dialog.Add<ui::InputLine>({3, 3, 27, 1}, MaxStringLength);
    dialog.Add<ui::Label>({3, 2, 27, 1}, "Name Search String").Subject = &line;
    dialog.AddDefaultButton({5, 5}, 11, "~O~k");
    dialog.AddCancelButton({16, 5}, 12, "~C~ancel");
    return dialog.Run() ? std::optional(line.Text()) : std::nullopt;
}

class TDeviceDialog : public TTableDialog {
    static constexpr int LineLength = 64;

public:
    TDeviceDialog(TDeviceTable& devices, const CodeNames& names)
        : TTableDialog("Device Editor", 19, topic::Devices, names), devices_(devices) {
        AddButton({2, 16}, 12, "~F~ind", [this] { FindDeviceDialog(); });
        AddButton({14, 16}, 12, "~R~emove", [this] { Remove(); });
        AddButton({26, 16}, 12, "~I~nsert", [this] { Insert(); });
        AddBrowseButtons({38, 16}, 12);
        AddRecordList(ListBounds, MaxDevice);
        // The bindings keep references into device_, so they follow each record that is loaded
        // there. Var-3 looks up Application when its button is pressed, so a newly chosen
        // application decides at once which flag names are offered.
        Fields fields{
            RecordNumber(),
            {"Name", Left(4), Text(device_.Name)},
            {"Uses", Left(6), Uses(device_)},
            {"Dec Uses", Left(8), YesNoLetter(device_.DecUses)},
            {"Var-1", Left(10), Number(device_.Var1)},
            {"Var-2", Left(12), Number(device_.Var2)},
            {"Var-3", Left(14, 19),
             DisplayBinding{[this] { return GroupedHex(device_.Var3); },
                            [this] { names_.EditFlags64(device_.Application, device_.Var3); }}},
            {"Applicat", Right(2, CodeWidth), Code(code_list::Application, device_.Application)},
            {"Store", Right(4), Stores(device_)},
            {"Cost", Right(6), Cost(device_)},
            {"Usable", Right(8), YesNoLetter(device_.Usable)},
            {"Ansi Pic", Right(10), Text(device_.AnsiPic)},
            {"EGA Pic", Right(12), Number(device_.EgaPic)},
        };
        HoldAtLeast(fields, LineLength);
        form_.AddPage(std::move(fields));
    }

private:
    std::string ListText(int number) const override {
        const std::string name = FullName(devices_[number]);
        return name.empty() ? "(no-name)" : name;
    }

    void LoadRecord(int number) override {
        device_ = devices_[number];
        form_.Load();
    }

    void StoreRecord(int number) override {
        // The form must be stored first; otherwise the copy would reach the table without the text
        // typed last.
        form_.Store();
        devices_[number] = device_;
    }

    void Insert() {
        if (!ui::AskOkOrCancel("Insert a blank record and shift current records forward ?")) return;
        // Inserting at 5 moves record 5 to 6 and so on; the last record drops out of the table.
        std::shift_right(&devices_[CurrentRecord()], devices_.end(), 1);
        // Record 0 serves as the blank one, here and in Remove.
        devices_[CurrentRecord()] = devices_[0];
        // Refreshes the working copy, which would otherwise overwrite the blank record when it is
        // next stored.
        LoadRecord(CurrentRecord());
    }

    void Remove() {
        if (!ui::AskOkOrCancel("Remove current record and shift the following records backwards ?")) return;
        std::shift_left(&devices_[CurrentRecord()], devices_.end(), 1);
        // The shift leaves the last place without a successor to fill it, so it is blanked. When
        // the last record itself is removed, this is the only change.
        devices_[MaxDevice] = devices_[0];
        LoadRecord(CurrentRecord());
    }

    void FindDeviceDialog() {
        const auto start = AskSearchString();
        if (!start) return;
        // Starts at record 1 each time, so repeating a search finds the same first match again.
        for (int number = 1; number <= MaxDevice; ++number) {
            if (StartsWithIgnoringCase(FullName(devices_[number]), *start)) return GoToRecord(number);
        }
        ui::ShowError("Unable to find device.");
    }

    TDeviceTable& devices_;
    TDeviceDef device_;
};

}  // namespace

void RunDeviceEditor(TDeviceTable& devices, const CodeNames& names) { TDeviceDialog(devices, names).Edit(); }
