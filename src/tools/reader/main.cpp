// READER: shows the game's documents and newsletters offline, and extracts their sections.
#include "common/exit_chain.h"
#include "platform/console/console.h"
#include "platform/os/process.h"
#include "tools/reader/documents.h"
#include "tools/reader/pager.h"

namespace {

constexpr int NeededMemory = 250000;

constexpr std::string_view AboutText[] = {
    "        Starting with ZAR version 3.00, the user documentation (USERDOC.TXT)",
    "and newsletter issues are stored in various \"sections\" within their",
    "respective files. (i.e. USERNEW.TXT, USERQWK.TXT, USERDOC.TXT, etc were all",
    "moved into USERDOC.TXT).",
    "",
    "        Why? Well, it conserves a little bit of disk space and makes the",
    "packaging a bit nicer.... But, it also makes it a little messier to print and",
    "such. ",
    "",
    "        Here's where READER comes into play. It'll let you (the sysop) read",
    "the documentation or extract a various item to a text file. For example, you",
    "could extract all of the sections of the user docs into seperate files and then",
    "put them up for download for the user. Or, if you are a player, then you can",
    "use this to read the user docs offline.",
    "",
    "        And for those of you who don't like to use the dos TYPE command,",
    "READER will also display the sysop documentation and files listing for",
    "you.",
};

// The key is awaited here because the menu clears the screen as soon as the action returns.
void ShowAboutText() {
    console::Current().ClrScr();
    for (const std::string_view line : AboutText) WriteLine(line, color::Cyan);
    HitAnyKey();
}

// An entry with an empty heading belongs to the group above it. Action is a plain function
// pointer, so a lambda fits only if it captures nothing.
struct MenuEntry {
    std::string_view Heading;  // of the group that it opens
    std::string_view Text;     // begins with the digit that chooses it
    void (*Action)();
};

// The digit at the start of each text is both what the user sees and what main compares with the
// answer. It must be unique, since main runs every entry that matches, and it must be a single
// character.
constexpr MenuEntry Menu[] = {
    {"- - - Information - - -", "1. What is this program?", ShowAboutText},
    {"- - - Newsletters - - -", "2. View newsletter issue.",
     [] { ChooseSection("NEWSLETT.TXT", Purpose::View); }},
    {"", "3. Extract newsletter issue to disk.", [] { ChooseSection("NEWSLETT.TXT", Purpose::Extract); }},
    {"- - - Player Documentation - - -", "4. View documentation section.",
     [] { ChooseSection("USERDOC.TXT", Purpose::View); }},
    {"", "5. Extract documentation section to disk.", [] { ChooseSection("USERDOC.TXT", Purpose::Extract); }},
    {"- - - Sysop Documentation - - -", "6. View files listing (ZARFILES.TXT)",
     [] { PagePlainFile("ZARFILES.TXT"); }},
    {"", "7. View sysop docs (SYSOP.DOC)", [] { PagePlainFile("SYSOP.DOC"); }},
};

// Draws the whole menu anew on each call. Ask gives the answer in capitals, so a small q also ends
// the program.
std::string AskAtMenu() {
    console::Current().ClrScr();
    WriteLine("ZAR Documentation and Newsletter View/Extract Utility.", color::LightBlue);
    for (const MenuEntry& entry : Menu) {
        if (!entry.Heading.empty()) {
            WriteLine();
            WriteLine(entry.Heading, color::Yellow);
            WriteLine();
        }
        WriteLine(entry.Text, color::Cyan);
    }
    WriteLine();
    return Ask("Selection [1..4,Q=Quit] ? ");
}

}  // namespace

int main() {
    // Tested before anything is drawn, and reported with os::Say instead of through the console.
    if (os::FreeMemory() < NeededMemory) {
        os::Say("reader: insufficient memory");
        Halt(ExitFailure);
    }
    // The question stands in the condition, so the menu comes back after each action, and Q leaves
    // before any entry is compared.
    for (std::string answer; (answer = AskAtMenu()) != "Q";) {
        for (const MenuEntry& entry : Menu) {
            // The whole answer must equal the one digit: "2" runs the second entry, while "22" or
            // an empty answer matches none and just brings the menu back.
            if (answer == entry.Text.substr(0, 1)) entry.Action();
        }
    }
    // Leaves through Halt, as the pager does when no more input comes.
    Halt();
}
