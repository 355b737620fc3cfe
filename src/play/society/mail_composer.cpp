/*
 * Takes a message from its header to the message base. AskHeader settles names, subject, date and
 * privacy, RunLineEditor collects the text, and Revise then runs a command loop until the writer
 * saves or abandons. The lines belong to one local message that the editing commands change in
 * place, and nothing is stored before the last call of WriteMail.
 */
#include "play/society/mail_composer.h"

#include "door/input.h"
#include "gamedata/game_texts.h"
#include "gamedata/live_state.h"
#include "gamedata/places.h"
#include "gamedata/players.h"
#include "gamedata/prompts.h"
#include "play/society/mail_editor.h"

namespace {

/// The texts of a command that works on one line.
struct LineQuestion {
    TextId NoLines, BeforeCount, AfterCount;
};

namespace text {
constexpr TextId From{2512}, To{2513}, Subject{2514}, Date{2515}, AskPrivate{2516}, Instructions{2517};
constexpr TextId Commands{2518}, MessageFull{2519}, NoSuchLine{2524}, Abandoned{2532};
constexpr LineQuestion Insert{{2520}, {2521}, {2522}}, Delete{{2525}, {2526}, {2527}};
constexpr LineQuestion Edit{{2528}, {2529}, {2530}};
constexpr TextId TypeInsertedLine{2523}, TypeReplacement{2531};
}  // namespace text

constexpr int TypedNameLength = 30, TypedSubjectLength = 50, TypedLineLength = 77, CommandLength = 128;

/// The tab is the one control key that ReadLine lets through.
std::string ReadField(int maxLength) {
    std::string field = ReadLine(maxLength);
    // One tab becomes one space, so the field keeps its length.
    std::ranges::replace(field, key::Tab, ' ');
    return field;
}

std::string ReplySubject(std::string_view subject) {
    // The mark may stand anywhere and in either case: "re: Trade" stays as it is, while "Trade"
    // becomes "Re: Trade".
    return (Contains(UpperCase(subject), "RE:") ? "" : "Re: ") + std::string(subject);
}

TMessageHeader AskHeader(std::string_view to, std::string_view subject) {
    TMessageHeader header;
    header.From = PlayerName();
    ClearScreen();
    PrintLine(Ink{color::Green}, text::From, header.From);

    Print(text::To);
    // A given addressee is not asked for, but printed where he would have been typed. Both ways
    // pass through ProperCase.
    header.To = ProperCase(to.empty() ? Trim(ReadField(TypedNameLength)) : to);
    if (!to.empty()) PrintLine(header.To);

    Print(text::Subject);
    // An empty subject is asked for even when the addressee was given, as in a reply to a message
    // without one.
    header.Subject = subject.empty() ? ReadField(TypedSubjectLength) : ReplySubject(subject);
    if (!subject.empty()) PrintLine(header.Subject);

    header.Date = DateTimeText();
    PrintLine(text::Date, header.Date);
    // Only an answer that begins with Y sets the private flag.
    if (AskUpperLine(text::AskPrivate).starts_with('Y')) header.MessageFlags = message_flag::Private;
    NewLine();
    return header;
}

/// The index of the line that the writer names.
std::optional<int> AskLine(const MessageLines& lines, const LineQuestion& question) {
    if (lines.empty()) {
        Print(question.NoLines);
        return {};
    }
    Print(question.BeforeCount, lines.size());
    const int number = AskNumber(question.AfterCount);
    // The writer counts from 1 and the vector from 0: with 5 lines, 5 gives index 4, while 0 and 6
    // are refused.
    if (number >= 1 && number <= std::ssize(lines)) return number - 1;
    Print(text::NoSuchLine);
    return {};
}

std::string AskLineText(TextId prompt) {
    Print(prompt, '>');
    return Trim(ReadField(TypedLineLength));
}

void InsertLine(MessageLines& lines) {
    const auto index = AskLine(lines, text::Insert);
    // The new line goes before the one named. As AskLine accepts no number past the last, nothing
    // can be added at the very end this way.
    if (index) lines.insert(lines.begin() + *index, AskLineText(text::TypeInsertedLine));
}

void DeleteLine(MessageLines& lines) {
    if (const auto index = AskLine(lines, text::Delete)) {
        lines.erase(lines.begin() + *index);
    } else if (lines.empty()) {
        WriteLine("No lines in message to delete.");
    }
}

void EditLine(MessageLines& lines) {
    if (const auto index = AskLine(lines, text::Edit)) lines[*index] = AskLineText(text::TypeReplacement);
}

/// True when the writer saves the message.
bool Revise(MessageLines& lines) {
    for (;;) {
        Print(text::Commands);
        const std::string command = UpperCase(ReadLineTrimmed(CommandLength));
        SetColor(color::LightCyan);
        // These two commands are the only way out of the loop; an unknown one just brings the
        // prompt again.
        if (command == "S" || command == "A") return command == "S";
        // The limit stops only the commands that add lines, so a full message can still be edited,
        // shortened, listed and saved.
        if ((command == "C" || command == "I") && std::ssize(lines) >= MaxMessageLines) {
            Print(text::MessageFull);
        } else if (command == "C") {
            RunLineEditor(lines);
        } else if (command == "I") {
            InsertLine(lines);
        } else if (command == "D") {
            DeleteLine(lines);
        } else if (command == "E") {
            EditLine(lines);
        } else if (command == "L") {
            ListLines(lines);
        }
    }
}

}  // namespace

void WriteMail(std::string_view to, std::string_view subject) {
    TMailMessage message{AskHeader(to, subject), {}};
    Print(text::Instructions);
    RunLineEditor(message.Lines);
    // Nothing has been stored up to here, so an abandoned message needs no clean-up.
    if (!Revise(message.Lines)) return Print(text::Abandoned);
    WriteLine("Saving message....");
    // Has to come before AppendMessage, because it works on the very lines that are stored next.
    DropMarksThatWouldNotFit(message.Lines);
    Messages().AppendMessage(message);
}
