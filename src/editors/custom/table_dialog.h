// What the device and terrain editors share: two columns of fields beside the list, and no way to abort.
#pragma once

#include "editors/custom/code_names.h"
#include "editors/shared/record_dialog.h"

class TTableDialog : public TRecordDialog {
public:
    void Close() override { Accept(); }

protected:
    TTableDialog(std::string title, int height, int helpTopic, const CodeNames& names)
        : TRecordDialog(std::move(title), 77, height, helpTopic), names_(names) {}

    static constexpr ui::Rect ListBounds{59, 2, 16, 12};
    static constexpr int CodeWidth = 13;  // leaves room for the button

    static constexpr FieldPlace Left(int y, int width = 16) { return Beside(2, y, 9, width); }
    static constexpr FieldPlace Right(int y, int width = 16) { return Beside(30, y, 9, width); }

    Field RecordNumber() {
        return {"Num", Left(2), DisplayBinding{[this] { return IntToStr(CurrentRecord()); }}};
    }

    /// A code that is shown and chosen by its name.
    DisplayBinding Code(int list, Byte& code) const {
        return {[this, list, &code] { return names_.GetCodeName(list, code); },
                [this, list, &code] { names_.ChooseCode(list, code); }};
    }

    const CodeNames& names_;
};
