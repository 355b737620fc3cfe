/*
 * Turns a table of fields into widgets on a dialog and moves values between them and the record
 * through each field's binding. AddPage creates the widgets, Load fills them and remembers what it
 * showed, Valid tests the edited texts, and Store writes back. Load has to come before Valid and
 * Store, because both compare with the remembered values.
 */
#include "editors/shared/form.h"

#include "platform/textui/input_line.h"
#include "platform/textui/label.h"
#include "platform/textui/message_box.h"

namespace {

constexpr int EditButtonWidth = 4;

/// Follows its field without being loaded.
class Display : public ui::Widget {
public:
    Display(ui::Rect bounds, std::function<std::string()> show) : Widget(bounds), show_(std::move(show)) {}

    void Paint(ui::Canvas canvas) const override { canvas.WriteAccented({0, 0}, show_(), ui::Role::Dialog); }

private:
    std::function<std::string()> show_;
};

// These casts are unchecked. They hold because AddInput gives a TextBinding an InputLine and a
// ClusterBinding a Cluster, so test the binding's kind before calling them.
ui::InputLine& LineOf(ui::Widget* input) { return static_cast<ui::InputLine&>(*input); }
ui::Cluster& ClusterOf(ui::Widget* input) { return static_cast<ui::Cluster&>(*input); }

}  // namespace

// Has to run before AddPage, which hands MaxLength to the input line when it creates it.
void HoldAtLeast(Fields& fields, int length) {
    for (Field& field : fields) {
        if (auto* text = std::get_if<TextBinding>(&field.Binding))
            text->MaxLength = std::max(text->MaxLength, length);
    }
}

void Form::AddPage(Fields fields) {
    ++pageCount_;
    for (Field& field : fields) {
        // Adding an entry may move the others in memory, so this reference is good only until the
        // next one is added.
        Entry& entry = entries_.emplace_back(Entry{std::move(field), pageCount_});
        // Comes before the label, which needs the input as its subject. A heading has no input and
        // leaves the subject null.
        AddInput(entry);
        auto& label = dialog_.Add<ui::Label>(entry.Spec.Place.Label, entry.Spec.Label);
        label.Subject = entry.Input;
        entry.Widgets.push_back(&label);
    }
    ShowDialogPage(currentPage_);
}

void Form::AddInput(Entry& entry) {
    const ui::Rect bounds = entry.Spec.Place.Input;
    if (const auto* text = std::get_if<TextBinding>(&entry.Spec.Binding)) {
        entry.Input = &dialog_.Add<ui::InputLine>(bounds, text->MaxLength);
    } else if (const auto* cluster = std::get_if<ClusterBinding>(&entry.Spec.Binding)) {
        entry.Input = &dialog_.Add<ui::Cluster>(bounds, cluster->Kind, cluster->Items);
    } else if (const auto* display = std::get_if<DisplayBinding>(&entry.Spec.Binding)) {
        entry.Widgets.push_back(&dialog_.Add<Display>(bounds, display->Show));
        const ui::Rect button{bounds.Right() + 1, bounds.Y, EditButtonWidth, 1};
        // Without an Edit action the entry has no input, so it can never take the focus.
        if (display->Edit) entry.Input = &dialog_.Add<ui::Button>(button, "Ed", display->Edit);
    }
    if (entry.Input) entry.Widgets.push_back(entry.Input);
}

void Form::ShowDialogPage(int page) {
    currentPage_ = page;
    for (const Entry& entry : entries_) {
        for (ui::Widget* widget : entry.Widgets) widget->Visible = entry.Page == page;
    }
    for (const Entry& entry : entries_) {
        // Tries the inputs in order until the focused widget is visible, then changes nothing
        // more. A focus that is still visible, such as one on a button outside the pages, stays
        // where it is.
        if (entry.Input && !dialog_.FocusedWidget()->Visible) dialog_.Focus(*entry.Input);
    }
}

void Form::Load() {
    for (Entry& entry : entries_) {
        if (const auto* text = std::get_if<TextBinding>(&entry.Spec.Binding)) {
            LineOf(entry.Input).SetText(entry.ShownText = text->Show());
        } else if (const auto* cluster = std::get_if<ClusterBinding>(&entry.Spec.Binding)) {
            ClusterOf(entry.Input).SetMarks(entry.ShownMarks = cluster->Show());
        }
    }
}

bool Form::Valid() {
    for (const Entry& entry : entries_) {
        const auto* binding = std::get_if<TextBinding>(&entry.Spec.Binding);
        if (!binding) continue;
        const std::string& text = LineOf(entry.Input).Text();
        // An unedited text passes without being read, so a stored value that would not parse does
        // not hold the sysop back.
        if (text == entry.ShownText || binding->Read(text)) continue;
        ShowDialogPage(entry.Page);
        dialog_.Focus(*entry.Input);
        ui::ShowError(binding->Complaint(entry.Spec.Label, text));
        return false;
    }
    return true;
}

void Form::Store() {
    for (const Entry& entry : entries_) {
        if (const auto* binding = std::get_if<TextBinding>(&entry.Spec.Binding)) {
            const std::string& text = LineOf(entry.Input).Text();
            // Read returns the action that stores the value, and the second pair of parentheses
            // runs it. Valid has made sure that there is one.
            text == entry.ShownText ? binding->Tidy() : binding->Read(text)();
        } else if (const auto* cluster = std::get_if<ClusterBinding>(&entry.Spec.Binding)) {
            const std::uint32_t marks = ClusterOf(entry.Input).Marks();
            // The second argument has a bit set for each mark that changed: shown 0101 and now
            // 0110 give 0011.
            cluster->Store(marks, marks ^ entry.ShownMarks);
        }
    }
}

bool Form::Run() {
    Load();
    dialog_.MayAccept = [this] { return Valid(); };
    if (!dialog_.Run()) return false;
    Store();
    return true;
}
