/*
 * Gives names to the codes and flags of numbered lists and lets the user pick them in dialogs. The
 * names come from lines of the form "list value name" and are kept under the pair of list and
 * value. A value without a name is shown as its number, so the dialogs work without the file. Both
 * flag editors pass through EditFlags, which spreads the bits over columns of check boxes.
 */
#include "editors/custom/code_names.h"

#include "common/strings.h"
#include "editors/custom/help_topics.h"
#include "platform/os/files.h"
#include "platform/textui/cluster.h"
#include "platform/textui/dialog.h"
#include "platform/textui/list_box.h"
#include "storage/text_file.h"

namespace {

constexpr int MaxEntries = 512;
constexpr int CodeCount = 255;
constexpr int FlagsPerColumn = 16, ColumnPitch = 19;

/// Takes the number before the next blank off the text; 0, with the text left alone, when there is no blank.
int TakeNumber(std::string_view& text) {
    const auto blank = text.find(' ');
    if (blank == std::string_view::npos) return 0;
    const int number = StrToLong(text.substr(0, blank));
    text.remove_prefix(blank + 1);
    return number;
}

void AddOkAndCancel(ui::Dialog& dialog, int width, int y) {
    // The buttons meet at the middle: with a width of 28, Ok covers columns 5 to 12 and Cancel 13
    // to 22.
    dialog.AddDefaultButton({width / 2 - 9, y}, 8, "~O~k");
    dialog.AddCancelButton({width / 2 - 1, y}, 10, "~C~ancel");
}

}  // namespace

CodeNames::CodeNames(const std::vector<std::string>& lines) {
    int entries = 0;
    for (const std::string& line : lines) {
        const std::string trimmed = Trim(line);
        if (!Contains(trimmed, " ")) continue;
        // Lines without a blank were skipped before this count. The 513th entry ends the reading.
        if (++entries > MaxEntries) break;
        std::string_view rest = trimmed;
        const int list = TakeNumber(rest);
        const int value = TakeNumber(rest);
        // "3 17 Night vision" names value 17 of list 3. A later line for the same pair replaces
        // the earlier one. "3 17" has no second blank, so it stores "17" as the name of value 0.
        names_[{list, value}] = rest;
    }
}

std::string CodeNames::GetCodeName(int list, int value) const {
    const auto found = names_.find({list, value});
    return found == names_.end() ? IntToStr(value) : found->second;
}

void CodeNames::ChooseCode(int list, Byte& code) const {
    constexpr int Width = 28;
    ui::Dialog dialog("Flag Editor", Width, 17, topic::Codes);
    auto& codes =
        dialog.Add<ui::ListBox>({2, 2, 24, 11}, CodeCount, [&](int item) { return GetCodeName(list, item); });
    codes.MoveTo(code);
    codes.OnDoubleClick = [&] { dialog.Accept(); };
    AddOkAndCancel(dialog, Width, 14);
    // The item number is the code itself; Cancel leaves the code alone.
    if (dialog.Run()) code = codes.Current();
}

void CodeNames::EditFlags64(int list, BitSet<64>& flags) const {
    flags.SetMask(EditFlags(list, flags.Mask(), 4));
}

// One column covers 16 bits, so the way back from 64 bits loses nothing.
void CodeNames::EditFlags16(int list, Word& flags) const { flags = EditFlags(list, flags, 1); }

std::uint64_t CodeNames::EditFlags(int list, std::uint64_t flags, int columns) const {
    // Four columns give 78, which fits a screen of 80; one gives 21.
    const int width = columns * ColumnPitch + 2;
    ui::Dialog dialog("Flag Editor", width, 22, topic::Codes);
    std::vector<const ui::Cluster*> clusters;
    for (int column = 0; column < columns; ++column) {
        const int firstBit = column * FlagsPerColumn;
        std::vector<std::string> labels;
        // Names count from 1 and bits from 0: the first box of the second column is bit 16 and
        // takes the name of value 17.
        for (int box = 1; box <= FlagsPerColumn; ++box) labels.push_back(GetCodeName(list, firstBit + box));
        auto& boxes = dialog.Add<ui::Cluster>({2 + column * ColumnPitch, 2, ColumnPitch - 2, FlagsPerColumn},
                                              ui::Cluster::Kind::CheckBoxes, labels);
        // The shift is done before the mask, so each cluster gets its own 16 bits.
        boxes.SetMarks(flags >> firstBit & 0xFFFF);
        clusters.push_back(&boxes);
    }
    AddOkAndCancel(dialog, width, 19);
    if (!dialog.Run()) return flags;
    // Built anew from the boxes, so that a cleared box clears its bit.
    flags = 0;
    for (int column = 0; column < columns; ++column)
        flags |= std::uint64_t{clusters[column]->Marks()} << (column * FlagsPerColumn);
    return flags;
}

// A file that cannot be read gives no names and no error.
CodeNames LoadCodeNames() { return CodeNames(SplitLines(os::TryReadFile("CUST_FLG.TXT").value_or(""))); }

std::string WordToHex(std::uint16_t word) { return HexByte(word >> 8) + HexByte(word); }
