/*
 * Runs a key-driven menu over the current player's notebook, a text file in which every note is
 * one line. RunPlayerNotebook reads a key and hands it to Obey, which looks it up in the Commands
 * table, prints its echo and runs it. No note stays in memory between commands; each one goes back
 * to the file.
 */
#include "play/society/notebook.h"

#include "door/input.h"
#include "gamedata/game_texts.h"
#include "gamedata/live_state.h"
#include "gamedata/places.h"
#include "gamedata/prompts.h"
#include "gamedata/text_display.h"
#include "platform/os/files.h"
#include "storage/text_file.h"

namespace {

namespace text {
constexpr TextId Commands{1226}, View{1227}, Delete{1228}, Add{1229}, Quit{1230}, Sort{1231};
constexpr TextId NoNotebook{1233}, AskDelete{1234}, Deleted{1235}, Kept{1236};
constexpr TextRange AskNote{1237, 1238};
constexpr TextId Unreadable{2262}, TooLongToSort{2263}, Sorted{2264};
}  // namespace text

constexpr int TypedNoteLength = 60, SortKeyLength = 13, MaxSortedNotes = 255;

std::string NotebookFile() { return live_file::Notebook(CurrentUserNumber); }

void AddNote(Place place, const std::string& note) {
    // The add command skips the notes test in Obey, so the end of the game is tested here, after
    // the note has been typed.
    if (LiveWorld.GameHasEnded()) return;
    os::AppendToFile(NotebookFile(), JoinLines({LocationText(place) + "MAN: " + note}), os::Privacy::Private);
}

void AskNote() {
    Print(text::AskNote);
    const std::string note = ReadLineTrimmed(TypedNoteLength);
    if (!note.empty()) AddNote(PlayerPlace(), note);
}

void ViewNotebook() { ShowTextFile(NotebookFile(), false); }

void DeleteNotebook() {
    Print(text::AskDelete);
    if (ConfirmKey(text::Deleted, text::Kept)) os::EraseFile(NotebookFile());
}

void SortNotebook() {
    const std::optional<std::string> content = os::TryReadFile(NotebookFile());
    if (!content) return Print(text::Unreadable);
    std::vector<std::string> notes = SplitLines(*content);
    // 255 notes are still sorted; with 256 the file stays as it is.
    if (std::ssize(notes) > MaxSortedNotes) return Print(text::TooLongToSort);
    // Only the first 13 characters are compared. Notes that agree in them keep their order in the
    // file, because the sort is stable.
    std::ranges::stable_sort(notes, {}, [](const std::string& note) { return Cut(note, SortKeyLength); });
    os::ReplaceFile(NotebookFile(), JoinLines(notes), os::Privacy::Private);
    Print(text::Sorted);
}

struct Command {
    char Key;
    TextId Echo;
    void (*Run)();
    // Adding sets this to false, since it has to work before there is a notebook.
    bool NeedsNotes = true;
};

constexpr Command Commands[] = {{'V', text::View, ViewNotebook},
                                {'D', text::Delete, DeleteNotebook},
                                {'S', text::Sort, SortNotebook},
                                {'A', text::Add, AskNote, false}};

void Obey(char key) {
    const Command* command = std::ranges::find(Commands, key, &Command::Key);
    // An unknown key only ends the line, and the menu comes again.
    if (command == std::end(Commands)) return NewLine();
    Print(command->Echo);
    // Once this game has ended, the file is somebody else's.
    const bool hasNotes = os::FileExists(NotebookFile()) && !LiveWorld.GameHasEnded();
    if (command->NeedsNotes && !hasNotes) return Print(text::NoNotebook);
    command->Run();
}

}  // namespace

void RunPlayerNotebook() {
    for (;;) {
        NewLine();
        Print(text::Commands);
        const char pressed = GetUpperKey();
        if (pressed == 'Q' || pressed == key::Enter) return Print(text::Quit);
        Obey(pressed);
    }
}
