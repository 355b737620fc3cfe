#include "platform/textui/message_box.h"

#include "platform/textui/application.h"
#include "platform/textui/dialog.h"
#include "platform/textui/label.h"

namespace ui {
namespace {

constexpr int NarrowestText = 34, WidestText = 64, ButtonWidth = 12;

/// Without a caption for it there is no refusing button.
bool RunBox(const char* title, std::string_view text, const char* accept, const char* refuse = nullptr) {
    const std::vector<std::string> lines = WrapText(text, WidestText);
    int textWidth = NarrowestText;
    for (const std::string& line : lines) textWidth = std::max<int>(textWidth, line.size());
    const int textHeight = lines.size(), width = textWidth + 6;

    Dialog box(title, width, textHeight + 6, Application::Current().HelpTopic());
    for (int y = 0; y < textHeight; ++y) box.Add<Label>({3, 2 + y, textWidth, 1}, lines[y]);
    const Point first{(width - (refuse ? 2 : 1) * ButtonWidth) / 2, textHeight + 3};
    box.AddDefaultButton(first, ButtonWidth, accept);
    if (refuse) box.AddCancelButton(first + Point{ButtonWidth, 0}, ButtonWidth, refuse);
    return box.Run();
}

}  // namespace

void ShowError(std::string_view text) { RunBox("Error", text, "O~K~"); }

void ShowWarning(std::string_view text) { RunBox("Warning", text, "O~K~"); }

void ShowInformation(std::string_view text) { RunBox("Information", text, "O~K~"); }

bool AskYesOrNo(std::string_view question) { return RunBox("Confirm", question, "~Y~es", "~N~o"); }

bool AskOkOrCancel(std::string_view question) { return RunBox("Confirm", question, "O~K~", "~C~ancel"); }

}  // namespace ui
