/*
 * Gives the editors their common frame: a menu bar and status line whose entries name commands by
 * number, and a table that maps those numbers to actions. The constructor takes the terminal while
 * it builds its base class, then fills the table with the shared commands; a derived class adds
 * its own through AddCommands. IsEnabled decides from the active window, an open dialog and the
 * help flag whether a command is available, and Execute looks the number up and runs it. The
 * remaining functions build submenus that the editors put into their menu bars.
 */
#include "editors/shared/editor_app.h"

#include "common/exit_chain.h"
#include "common/strings.h"
#include "editors/shared/editor_options.h"
#include "platform/console/terminal.h"
#include "platform/os/files.h"
#include "platform/os/process.h"
#include "platform/textui/dialog.h"
#include "platform/textui/help.h"
#include "platform/textui/label.h"
#include "platform/textui/message_box.h"
#include "platform/textui/window_mover.h"
#include "storage/text_file.h"

namespace {

// AboutTopic also serves the heap box, because both boxes go through ShowCenteredText.
constexpr int SystemMenuTopic = 200, AboutTopic = 300;

ui::StatusLine InitStatusLine(std::vector<ui::Shortcut> shortcuts) {
    using namespace ui::key;
    // The shared keys go in front of the editor's own. Alt-F3 and Escape give the same command,
    // cmClose.
    shortcuts.insert(shortcuts.begin(), {
                                            {Alt('X'), cmQuit, "~Alt-X~ Exit"},
                                            {F(1), cmHelp, "~F1~ Help"},
                                            {F(10), cmMenu},
                                            {F(5), cmZoom},
                                            {F(6), cmNextWindow},
                                            {AltF(3), cmClose},
                                            {CtrlF(5), cmResize},
                                            {Escape, cmClose},
                                            {AltF(10), cmHeapInfo},
                                        });
    return ui::StatusLine(std::move(shortcuts));
}

// Called for an argument of the base class constructor, so the terminal is open before the
// Application is built. The language leaves open whether InitStatusLine, the other argument, runs
// first; it must therefore not depend on the terminal.
ui::MenuBar OnOpenTerminal(std::vector<ui::MenuItem> menus) {
    if (!console::terminal::Open()) {
        os::Complain("Error - this editor must be run in a terminal.");
        Halt(ExitFailure);
    }
    return ui::MenuBar(std::move(menus));
}

// The label fills columns 2 to 37 of 40, and the button columns 14 to 25, so both sit in the
// middle. A wider box needs new numbers for both.
void ShowCenteredText(std::string title, std::string text) {
    ui::Dialog box(std::move(title), 40, 11, AboutTopic);
    box.Add<ui::Label>({2, 2, 36, 5}, std::move(text), ui::Label::Align::Center);
    box.AddDefaultButton({14, 8}, 12, "O~K~");
    box.Run();
}

void ShowAboutBox(const EditorIdentity& identity) {
    ShowCenteredText("Info", std::string(identity.Title) + "\n\n" + std::string(identity.Purpose));
}

void ShowHeapBox() {
    ShowCenteredText("Heap", "Heap Space Available\n\n" + IntToStr(os::FreeMemory()) + " bytes");
}

}  // namespace

// EditorIdentity holds string views, so the texts passed in must outlive the application. The
// commands capture this, so the object must stay where it was built.
TEditorApp::TEditorApp(EditorIdentity identity, std::vector<ui::MenuItem> menus,
                       std::vector<ui::Shortcut> ownShortcuts)
    : Application(OnOpenTerminal(std::move(menus)), InitStatusLine(std::move(ownShortcuts))),
      identity_(identity) {
    // AddCommands merges maps, which keeps the entry already present when a number comes twice. A
    // derived class therefore cannot replace one of these by adding the same number later. The
    // actions on ActiveWindow() use it without a test and rely on IsEnabled, which refuses them
    // while there is no window.
    AddCommands({
        {cmQuit, [this] { Quit(); }},
        {cmMenu, [this] { OpenMenu(); }},
        {cmClose, [this] { ActiveWindow()->Close(); }},
        {cmZoom, [this] { ActiveWindow()->Zoom(); }},
        {cmResize, [this] { ui::MoveWithKeys(*ActiveWindow()); }},
        {cmNextWindow, [this] { Windows().NextWindow(); }},
        {cmHelp, [this] { ShowHelp(); }},
        {cmAbout, [this] { ShowAboutBox(identity_); }},
        {cmVideoBW, [this] { SetScreenMode(Options, screen_mode::BlackAndWhite); }},
        {cmVideoColor, [this] { SetScreenMode(Options, screen_mode::Color); }},
        {cmVideoBW50, [this] { SetScreenMode(Options, screen_mode::BlackAndWhite | screen_mode::Tall); }},
        {cmVideoColor50, [this] { SetScreenMode(Options, screen_mode::Color | screen_mode::Tall); }},
        {cmSaveOptions, [this] { SaveEditorOptions(Options); }},
        {cmRetrieveOptions, [this] { LoadEditorOptions(Options); }},
        {cmMouseOptions, [this] { ShowMouseBox(Options); }},
        {cmHeapInfo, ShowHeapBox},
        {cmTile, [this] { Windows().Tile(); }},
        {cmCascade, [this] { Windows().Cascade(); }},
    });
}

void TEditorApp::RunEditor() {
    // Asks for the file first because LoadEditorOptions reports a missing one as an error, and a
    // first start without saved options is normal.
    if (os::FileExists(OptionsFileName)) LoadEditorOptions(Options);
    Run();
}

bool TEditorApp::IsEnabled(int command) const {
    const ui::Window* window = ActiveWindow();
    switch (command) {
        // Keeps help from being opened again on top of itself.
        case cmHelp: return !helpInUse_;
        case cmClose:
        case cmResize: return window != nullptr;
        case cmZoom: return window && window->IsResizable();
        case cmNextWindow:
        case cmTile:
        case cmCascade: return window && !InDialog();
        // Covers quitting, the menu, the options and the numbers an editor adds, so a new command
        // is blocked during a dialog without being listed here.
        default: return !InDialog();
    }
}

void TEditorApp::Execute(int command) {
    // A number without an entry is ignored. IsEnabled is not consulted here, so the caller has to
    // ask it first.
    if (const auto found = commands_.find(command); found != commands_.end()) found->second();
}

void TEditorApp::ShowHelp() {
    // Set before the file is read, so it also covers the time the error box is up.
    helpInUse_ = true;
    if (const auto file = os::TryReadFile(identity_.HelpFile)) {
        ui::ShowHelp(SplitLines(*file), HelpTopic());
    } else {
        ui::ShowError("Could not open help file.");
    }
    helpInUse_ = false;
}

ui::MenuItem SystemMenu() {
    // The tilde also ends the hexadecimal escape; a character from 0 to 9 or A to F in its place
    // would be read as part of it.
    return ui::Submenu("~\xF0~", SystemMenuTopic, {{"~A~bout", cmAbout, AboutTopic}});
}

ui::MenuItem WindowMenu(int helpTopic) {
    // The distances belong to the help topics and do not follow the order of the items. With a
    // menu topic of 2100, resizing has 2200, zooming 2300 and closing 2800.
    return ui::Submenu("~W~indow", helpTopic,
                       {
                           {"~R~esize/move", cmResize, helpTopic + 100, "Ctrl-F5"},
                           {"~N~ext", cmNextWindow, helpTopic + 500, "F6"},
                           {"~T~ile", cmTile, helpTopic + 300},
                           {"C~a~scade", cmCascade, helpTopic + 400},
                           {"~Z~oom", cmZoom, helpTopic + 200, "F5"},
                           {"~C~lose", cmClose, helpTopic + 700},
                       });
}

ui::MenuItem OptionsMenu(int helpTopic, Separator separator) {
    std::vector<ui::MenuItem> items{
        ui::Submenu("~V~ideo Mode", 0,
                    {{"~B~&W", cmVideoBW},
                     {"~C~olor", cmVideoColor},
                     {"B&W 50 ln", cmVideoBW50},
                     {"Color 50 ln", cmVideoColor50}}),
        {"~M~ouse", cmMouseOptions},
    };
    // An item built without arguments is the dividing line; here it parts the settings from the
    // commands for their file.
    if (separator == Separator::With) items.emplace_back();
    items.push_back({"~S~ave options", cmSaveOptions});
    items.push_back({"~R~etrieve options", cmRetrieveOptions});
    return ui::Submenu("~O~ptions", helpTopic, std::move(items));
}

ui::MenuItem ScreenOrDiskMenu(std::string caption, int toScreen, int toDisk) {
    return ui::Submenu(std::move(caption), 0, {{"To ~S~creen", toScreen}, {"To ~D~isk", toDisk}});
}

void FatalStartupError(std::string_view message) {
    os::Say(message);
    // Halt must not return, since control reaching the end of a [[noreturn]] function is
    // undefined.
    Halt(ExitFailure);
}
