// The frame that the user, fortress and clone editors share: pages of fields, their buttons and the list.
#pragma once

#include <span>

#include "editors/shared/record_dialog.h"
#include "editors/warden/warden_data.h"

class TPagedDialog : public TRecordDialog {
public:
    /// Only Done and Abort end it: Esc and the close icon would leave open which was meant.
    void Close() override {}
    /// Only the list itself moves the list: every record that a key in a field passed would be written over
    /// what the game may have saved meanwhile.
    bool OnKey(ui::Key key) override { return Dialog::OnKey(key); }  // NOLINT(bugprone-parent-virtual-call)

protected:
    struct SideButton {
        int Row;
        std::string Caption;
        std::function<void()> Action;
    };

    TPagedDialog(std::string title, int helpTopic, WardenData& data);

    /// The buttons between the fields and the list, and then the list. The pages follow.
    void AddControls(const std::vector<SideButton>& buttons, int recordCount);
    std::function<void()> ShowingPage(int page);
    /// The users by their aliases.
    std::string ListText(int number) const override;

    /// The place of a labelled field.
    static constexpr FieldPlace Row(int y, int height = 1) { return Beside(2, y, 23, 18, height); }
    /// Unlabelled item lines, which fill columns of that many lines.
    Fields ItemGrid(std::span<TItem> items, int linesPerColumn) const;

    WardenData& data_;
};
