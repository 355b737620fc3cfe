/*
 * Couples a list of records to one form. Moving in the list and accepting the dialog both pass
 * through LeaveRecord, which checks and stores the current record before anything else is loaded.
 */
#include "editors/shared/record_dialog.h"

void TRecordDialog::Edit() {
    MayAccept = [this] { return LeaveRecord(); };
    Focus(*list_);
    // No move in the list precedes the first record, so it is loaded here. AddRecordList must have
    // been called before.
    LoadRecord(CurrentRecord());
    Run();
}

bool TRecordDialog::OnKey(ui::Key key) {
    using namespace ui::key;
    if (key != Up && key != Down && key != PageUp && key != PageDown) return Dialog::OnKey(key);
    return FocusedWidget()->OnKey(key) || list_->OnKey(key);
}

void TRecordDialog::AddRecordList(ui::Rect bounds, int count) {
    // The list counts from 0 and the records from 1.
    list_ = &Add<ui::ListBox>(bounds, count, [this](int item) { return ListText(item + 1); });
    list_->MayMoveTo = [this](int item) {
        if (!LeaveRecord()) return false;
        LoadRecord(item + 1);
        return true;
    };
}

ui::Point TRecordDialog::AddBrowseButtons(ui::Point at, int width) {
    AddButton(at, width, "~N~ext", [this] { GoToRecord(CurrentRecord() + 1); });
    AddButton(at + ui::Point{width, 0}, width, "~P~rev", [this] { GoToRecord(CurrentRecord() - 1); });
    AddButton(at + ui::Point{2 * width, 0}, width, "~D~one", [this] { Accept(); });
    return at + ui::Point{3 * width, 0};
}

bool TRecordDialog::LeaveRecord() {
    if (!form_.Valid() || !MayStoreRecord(CurrentRecord())) return false;
    StoreRecord(CurrentRecord());
    return true;
}
