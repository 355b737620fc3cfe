/*
 * Lays out the frame of a paged editor: browse buttons below, side buttons in the middle and the
 * record list on the right. A side button made with ShowingPage switches the form's page.
 */
#include "editors/warden/paged_dialog.h"

#include "editors/warden/item_line.h"

TPagedDialog::TPagedDialog(std::string title, int helpTopic, WardenData& data)
    : TRecordDialog(std::move(title), 77, 21, helpTopic), data_(data) {}

void TPagedDialog::AddControls(const std::vector<SideButton>& buttons, int recordCount) {
    AddCancelButton(AddBrowseButtons({2, 18}, 10), 10, "~A~bort");
    for (const SideButton& button : buttons) AddButton({44, button.Row}, 13, button.Caption, button.Action);
    AddRecordList({58, 2, 17, 18}, recordCount);
}

std::function<void()> TPagedDialog::ShowingPage(int page) {
    return [this, page] { form_.ShowDialogPage(page); };
}

std::string TPagedDialog::ListText(int number) const {
    return IntToStr(number) + ":" + ProperCase(data_.Users.Load(number).Alias);
}

Fields TPagedDialog::ItemGrid(std::span<TItem> items, int linesPerColumn) const {
    constexpr int GridWidth = 42;
    const int count = items.size();
    // The column count is rounded up. With 24 items and 8 lines there are 3 columns, 14 apart and
    // 13 wide, so items[8] starts the second column at x 16, y 2.
    const int pitch = GridWidth / ((count + linesPerColumn - 1) / linesPerColumn);
    Fields fields;
    for (int k = 0; k < count; ++k) {
        const ui::Rect line{2 + k / linesPerColumn * pitch, 2 + k % linesPerColumn * 2, pitch - 1, 1};
        fields.push_back({"", Unlabeled(line), ItemInputLine(data_.DefinitionTable, items[k])});
    }
    return fields;
}
