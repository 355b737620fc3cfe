// The fields of a dialog, on one page or several, made from a table that serves both loading and storing.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "editors/shared/bindings.h"
#include "platform/textui/dialog.h"

struct FieldPlace {
    ui::Rect Label, Input;  // an empty one is left out
};

/// The label at the left of its input.
constexpr FieldPlace Beside(int x, int y, int labelWidth, int inputWidth, int inputHeight = 1) {
    return {{x, y, labelWidth, 1}, {x + labelWidth, y, inputWidth, inputHeight}};
}
/// The label in the row above its input.
constexpr FieldPlace Beneath(ui::Rect input) { return {{input.X, input.Y - 1, input.Width, 1}, input}; }
/// The label only names the field in complaints.
constexpr FieldPlace Unlabeled(ui::Rect input) { return {{}, input}; }
/// For a label without a field.
constexpr FieldPlace Heading(int x, int y, int width) { return {{x, y, width, 1}, {}}; }

struct Field {
    std::string Label;
    FieldPlace Place;
    std::variant<std::monostate, TextBinding, ClusterBinding, DisplayBinding> Binding{};
};
using Fields = std::vector<Field>;

/// Lets each input line among them hold that many characters, or more where its binding asks for more.
void HoldAtLeast(Fields& fields, int length);

class Form {
public:
    explicit Form(ui::Dialog& dialog) : dialog_(dialog) {}
    Form(const Form&) = delete;

    /// Pages count from 1 in the order of their adding. All but the first start hidden.
    void AddPage(Fields fields);
    void ShowDialogPage(int page);
    int CurrentPage() const { return currentPage_; }

    void Load();
    /// Otherwise takes the sysop to the first field that does not read, and tells him why.
    bool Valid();
    /// Needs a valid form. A field that was not edited keeps whatever the record holds by now.
    void Store();

    /// For a dialog about one record: loads, runs the dialog, and stores if it is accepted.
    bool Run();

private:
    /// A field on the screen.
    struct Entry {
        Field Spec;
        int Page;
        std::vector<ui::Widget*> Widgets{};
        ui::Widget* Input = nullptr;
        std::string ShownText{};
        std::uint32_t ShownMarks = 0;
    };

    void AddInput(Entry& entry);

    ui::Dialog& dialog_;
    std::vector<Entry> entries_;
    int pageCount_ = 0, currentPage_ = 1;
};
