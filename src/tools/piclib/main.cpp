// PICLIB: adds, lists, deletes and extracts the pictures of PLAYWIN's bitmap libraries.
#include <map>

#include "common/exit_chain.h"
#include "common/strings.h"
#include "platform/os/process.h"
#include "storage/text_file.h"
#include "tools/piclib/librarian.h"

namespace {

constexpr std::string_view Help = R"(PICLIB is used to list, add, and extract BMP images from ZAR's BMP*.RES
files.

Syntax: PICLIB /<target> COMMAND [FILENAME]

  Target may be one of the following:
     /USER  - operate on BMPUSER.RES (default)
   /BIGPIC  - operate on BMPBIG.RES  (monsters, towns, etc)

Valid commands:

  LIST               - Lists all files contained in EGA library.
  ADD FILENAME.EXT   - Adds "filename.ext" to EGA library.
  DEL FILENAME       - removes "filename" (no ext!) from library.
)";

// The keys must be in capitals, because RunCommands turns each word into capitals before it looks
// here.
const std::map<std::string, std::string_view> Targets{
    {"/USER", UserBitmapFile}, {"/MAIN", StandardBitmapFile}, {"/BIGPIC", BigBitmapFile}};

void ShowHelp() {
    for (const std::string& line : SplitLines(Help)) PrintLine(line);
}

// Takes the words from left to right. A target holds until another one is named, so "/BIGPIC LIST
// /USER LIST" lists two libraries. A command that fails does not stop the later ones; it only
// turns the result false.
bool RunCommands(const std::vector<std::string>& words) {
    std::string_view target = UserBitmapFile;
    bool done = true;
    for (auto word = words.begin(); word != words.end(); ++word) {
        // Moves the loop's own iterator, so that the operand is not read as a command in the next
        // round. Halt does not return, which is why no value is given on that path.
        const auto operand = [&] {
            if (++word != words.end()) return *word;
            PrintLine("insufficient number of parameters");
            Halt(ExitFailure);
        };
        const std::string command = UpperCase(*word);
        if (Targets.contains(command)) {
            target = Targets.at(command);
        } else if (command == "ADD") {
            // Each command opens the library anew and so sees what earlier ones saved. Unlike &&,
            // the &= runs the command even when done is already false.
            done &= Librarian(target).Add(operand());
        } else if (command == "DEL" || command == "DELETE") {
            done &= Librarian(target).Delete(operand());
        } else if (command == "EXTRACT") {
            done &= Librarian(target).Extract(operand());
        } else if (command == "LIST") {
            Librarian(target).List();
        } else if (command == "HELP") {
            ShowHelp();
        } else {
            PrintLine("unrecognized command: " + command + ". Type HELP for help");
            done = false;
        }
    }
    return done;
}

}  // namespace

int main(int count, char** values) {
    const std::vector<std::string> words = os::Arguments(count, values);
    PrintLine("PICLIB: the bitmap librarian of Zarvane");
    PrintLine();
    if (words.empty()) ShowHelp();
    // Without any words the loop does nothing and the result is true, so showing the help counts
    // as success.
    return RunCommands(words) ? 0 : ExitFailure;
}
