// A dialog over a whole table: a list of its records, and a form that shows the current one.
#pragma once

#include <string>

#include "editors/shared/form.h"
#include "platform/textui/list_box.h"

/// Records count from 1. One is stored when the sysop leaves it for another, and when he accepts the dialog;
/// he can do neither while a field does not read.
class TRecordDialog : public ui::Dialog {
public:
    using Dialog::Dialog;

    /// Starts on the first record.
    void Edit();

    /// The list's keys work from every field that has no use for them.
    bool OnKey(ui::Key key) override;

protected:
    virtual std::string ListText(int number) const = 0;
    virtual void LoadRecord(int number) = 0;
    /// Called only with a valid form.
    virtual void StoreRecord(int number) = 0;
    /// False keeps the sysop on the record, and tells him why.
    virtual bool MayStoreRecord(int) { return true; }

    /// The bounds include the scroll bar.
    void AddRecordList(ui::Rect bounds, int count);
    /// Next, Prev and Done, side by side; gives the place of a further button.
    ui::Point AddBrowseButtons(ui::Point at, int width);

    int CurrentRecord() const { return list_->Current() + 1; }
    void GoToRecord(int number) { list_->MoveTo(number - 1); }

    Form form_{*this};

private:
    bool LeaveRecord();

    ui::ListBox* list_ = nullptr;
};
