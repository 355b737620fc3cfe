/*
 * Tells the current player about new messages, lets him page through the message base, and closes
 * off a character's private mail when he ends. Messages are numbered from 1.
 * CurrentUser.LastMessageRead is both the point after which the notice counts and the place where
 * the reader opens. IsMessageVisible decides what he may see, and moving on, showing and replying
 * each ask it anew; the writing itself is left to WriteMail.
 */
#include "play/society/mail.h"

#include "gamedata/game_texts.h"
#include "gamedata/live_state.h"
#include "gamedata/profile.h"
#include "gamedata/prompts.h"
#include "play/society/mail_composer.h"

namespace {

namespace text {
constexpr TextId NoNewMail{2534}, AskReadNewMail{2547}, NoMessages{2536};
constexpr TextId BeforeCurrent{2537}, BeforeCount{2538}, ReaderCommands{2539};
constexpr TextId NotForYou{2500}, Deleted{2501};
constexpr TextId Number{2502}, Date{2503}, From{2504}, To{2505}, Subject{2506}, Private{2507}, Rule{2509};
constexpr TextId AskReadOrWrite{297}, Read{298}, Write{299};
}  // namespace text

constexpr int SecondColumn = 40, HeaderRows = 5, PageRows = 23;
constexpr int Forward = 1, Backward = -1;

bool CountsAsNew(const TMessageHeader& message) {
    return !message.IsPrivate() || EqualsIgnoringCase(CurrentUser.Alias, message.To) ||
           EqualsIgnoringCase(CurrentUser.RealName, message.To);
}

/// The first or last message when there is no visible one that way.
int NextVisible(int number, int direction, int count) {
    do {
        number += direction;
    } while (number >= 1 && number <= count && !IsMessageVisible(Messages().ReadMessageIndex(number)));
    // The loop can run out to 0 or count + 1. With 5 messages of which 4 and 5 are hidden, going
    // forward from 3 reaches 6 and gives 5. The result may thus be a hidden message, which
    // ShowMessage covers with a notice.
    return std::clamp(number, 1, count);
}

void ShowHeader(int number, const TMessageHeader& message) {
    Print(text::Number, number);
    PadToColumn(SecondColumn);
    PrintLine(text::Date, message.Date);
    Print(text::From, message.From);
    if (message.IsPrivate()) {
        PadToColumn(SecondColumn);
        Print(text::Private);
    } else {
        NewLine();
    }
    PrintLine(text::To, message.To);
    PrintLine(text::Subject, message.Subject);
    Print(text::Rule);
}

void ShowBody(const std::vector<std::string>& lines) {
    // The header has already used 5 rows, so the first page pauses after 18 lines and later ones
    // after 23.
    int row = HeaderRows;
    for (const std::string& line : lines) {
        WriteLine(line);
        if (++row < PageRows) continue;
        if (PagePrompt() == 'S') return;
        row = 0;
    }
}

void ShowMessage(int number) {
    const TMailMessage message = Messages().ReadMessage(number);
    ClearScreen();
    // Visibility is tested before deletion, so a stranger does not even learn that a private
    // message was deleted.
    if (!IsMessageVisible(message)) {
        Print(text::NotForYou);
    } else if (message.IsDeleted()) {
        Print(text::Deleted);
    } else {
        ShowHeader(number, message);
        ShowBody(message.Lines);
    }
    SetColor(color::LightCyan);
}

/// A data set may let two characters share an alias: the letters then stay with the other.
bool AliasHeldByAnother(int user, std::string_view alias) {
    for (int other = 1; other <= MaxUsers; ++other) {
        if (other == user) continue;
        // For the current player the record in memory counts, not the stored one.
        const TUserRecord record = other == CurrentUserNumber ? CurrentUser : LoadUserRecord(other);
        if (!record.IsFree() && EqualsIgnoringCase(record.Alias, alias)) return true;
    }
    return false;
}

/// A reply repeats the sender and the subject, which a hidden message must not give away.
void Reply(int number) {
    const TMessageIndex message = Messages().ReadMessageIndex(number);
    // WriteMail takes views of these strings, so message has to live until the call returns.
    if (IsMessageVisible(message) && !message.IsDeleted()) WriteMail(message.From, message.Subject);
}

}  // namespace

bool IsMessageVisible(const TMessageHeader& message) {
    const bool sentByHim = !message.SenderHasEnded() && EqualsIgnoringCase(CurrentUser.Alias, message.From);
    return !message.IsPrivate() || sentByHim || EqualsIgnoringCase(CurrentUser.Alias, message.To);
}

void EndPrivateMailOf(int user, std::string_view alias) {
    // An empty alias would match each private message whose name field is empty.
    if (alias.empty() || AliasHeldByAnother(user, alias)) return;
    for (int number = 1; number <= Messages().MessageCount(); ++number) {
        const TMessageIndex message = Messages().ReadMessageIndex(number);
        if (!message.IsPrivate() || message.IsDeleted()) continue;
        // A letter that he wrote to himself is caught by this branch and deleted, not merely
        // marked.
        if (EqualsIgnoringCase(message.To, alias)) {
            Messages().DeleteMessage(number);
        } else if (EqualsIgnoringCase(message.From, alias)) {
            Messages().MarkSenderEnded(number);  // what he sent stays the addressee's
        }
    }
}

void CheckNewMail() {
    const int count = Messages().MessageCount();
    int unread = 0;
    for (int number = CurrentUser.LastMessageRead + 1; number <= count; ++number) {
        // Adds 1 or 0. With 7 as the last message read and 10 in the base, messages 8, 9 and 10
        // are tested.
        unread += CountsAsNew(Messages().ReadMessageIndex(number));
    }
    if (unread == 0) return Print(text::NoNewMail);
    Print(Ink{color::White}, unread);
    if (AskYesNo(text::AskReadNewMail)) ReadMail();
}

void ReadMail() {
    PrintLine(Ink{color::LightCyan}, "<Read Mail>");
    // Taken once, so a reply written from within the reader cannot be reached until the reader is
    // opened again.
    const int count = Messages().MessageCount();
    if (count == 0) {
        Print(text::NoMessages);
        NewLineWaitForKey();
        return;
    }
    // Someone who has read nothing starts at 1, and a mark beyond the end falls back to the last
    // message. The clamp needs a count of at least 1, which the return above ensures.
    int current = std::clamp<int>(CurrentUser.LastMessageRead, 1, count);
    int direction = Forward;
    for (std::string command; command != "Q";) {
        ShowMessage(current);
        Print(text::BeforeCurrent, current, text::BeforeCount, count);
        command = AskUpperLine(text::ReaderCommands);
        SetColor(color::LightCyan);
        if (command == "N" || command == "P" || command.empty()) {
            // Enter alone keeps the direction chosen last, which is forward at the start.
            if (!command.empty()) direction = command == "N" ? Forward : Backward;
            current = NextVisible(current, direction, count);
        } else if (command == "R") {
            Reply(current);
        } else if (const int number = StrToLong(command); number >= 1 && number <= count) {
            current = number;
        }
    }
    // Stores the position at which the reader was left, not the highest number seen.
    CurrentUser.LastMessageRead.SetClamped(current);
}

void ChooseMailAction() {
    Print(text::AskReadOrWrite);
    const char choice = GetUpperKey();
    if (choice == 'R') {
        Print(text::Read);
        ReadMail();
    } else if (choice == 'W') {
        Print(text::Write);
        WriteMail();
    } else {
        NewLine();
    }
}
