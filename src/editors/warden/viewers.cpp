/*
 * Shows the game log, the objects in the world and the mail without changing any of them. The log
 * and the object list are turned into lines of text in one go and handed to a text window. The
 * mail gets a dialog of its own, which reads a message only when it is to be shown and refills the
 * same labels and text view each time.
 */
#include "editors/warden/viewers.h"

#include "editors/shared/listings.h"
#include "editors/warden/help_topics.h"
#include "editors/warden/item_line.h"
#include "platform/textui/dialog.h"
#include "platform/textui/label.h"
#include "platform/textui/message_box.h"
#include "platform/textui/text_view.h"
#include "storage/text_file.h"

namespace {

class MessageReader : public ui::Dialog {
public:
    explicit MessageReader(const MessageBase& messages)
        : Dialog("Message Reader", 77, 21, topic::ReadMessages),
          messages_(messages),
          count_(messages.MessageCount()),
          body_(Add<ui::TextView>({2, 8, 73, 9}, ui::Role::Document)) {
        // The labels start empty and must all exist before Show(1) below writes to them.
        for (int row = 1; row <= header_.Count; ++row) header_[row] = &Add<ui::Label>({2, row, 73, 1}, "");
        // Neither button checks for the ends; both rely on Show to ignore a number out of range.
        AddButton({2, 18}, 11, "~N~ext", [this] { Show(shown_ + 1); });
        AddButton({15, 18}, 11, "~P~rev", [this] { Show(shown_ - 1); });
        AddDefaultButton({28, 18}, 11, "~D~one");
        Show(1);
    }

private:
    void Show(int number) {
        // With 5 messages, Next on the last asks for 6 and Prev on the first for 0: both return
        // here, before shown_ changes, so the display and the counter stay in step.
        if (number < 1 || number > count_) return;
        shown_ = number;
        const TMailMessage message = messages_.ReadMessage(number);
        header_[1]->Text = " Number: " + IntToStr(number) + " of " + IntToStr(count_);
        header_[2]->Text = "   From: " + message.From.str();
        header_[3]->Text = "     To: " + message.To.str();
        header_[4]->Text = "Subject: " + message.Subject.str();
        body_.SetLines(message.Lines);
    }

    const MessageBase& messages_;
    // The count is taken once, when the dialog is made, and serves both as the limit and in the
    // "of" part of the heading.
    int count_, shown_ = 0;
    ui::TextView& body_;
    Slots<ui::Label*, 4> header_;
};

}  // namespace

void OpenLogWindow() {
    const auto log = os::ReadFileIfPresent(live_file::Log);
    std::vector<std::string> lines = SplitLines(log.value_or("Log file does not exist."));
    for (std::string& line : lines) line = Cut(line, MaxStringLength);
    OpenTextWindow("Log File", std::move(lines), topic::Log);
}

void OpenObjectListWindow(const WardenData& data) {
    // Each number below takes two places and two blanks, so three of them fill 12 columns and the
    // description starts under Name.
    std::vector<std::string> lines{"Z   X   Y   Name", "--  --  --  ------------------"};
    for (const TItem& object : data.World.Objects.Table) {
        if (object.empty()) continue;
        std::string line;
        for (const int number : {object.MapLevel, object.X, object.Y}) line += IntToStr(number, 2) + "  ";
        lines.push_back(line + ObjectDescription(data.DefinitionTable, object));
    }
    OpenTextWindow("Object Listing", std::move(lines), topic::Objects);
}

void RunMessageReader(const MessageBase& messages) {
    // Keeps the dialog from opening with blank headers, since Show(1) would do nothing for an
    // empty message base.
    if (messages.MessageCount() == 0) return ui::ShowWarning("No messages are present.");
    MessageReader(messages).Run();
}
