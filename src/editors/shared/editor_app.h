// The shell that WARDEN, CUSTOM and TUNER have in common: windows, options, help and a table of commands.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/textui/application.h"

// The commands that every editor has. Each numbers its own beside them.
constexpr int cmQuit = 1, cmMenu = 3, cmClose = 4, cmZoom = 5, cmResize = 6, cmNextWindow = 7, cmHelp = 9;
constexpr int cmAbout = 102;
constexpr int cmVideoBW = 104, cmVideoColor = 105, cmVideoBW50 = 106, cmVideoColor50 = 107;
constexpr int cmSaveOptions = 108, cmRetrieveOptions = 109, cmMouseOptions = 110, cmHeapInfo = 111;
constexpr int cmTile = 114, cmCascade = 115;

struct EditorIdentity {
    std::string_view Title;    // the first line of the information box
    std::string_view Purpose;  // its further lines
    std::string_view HelpFile;
};

class TEditorApp : public ui::Application {
public:
    using Commands = std::map<int, std::function<void()>>;

    /// Takes the terminal, or stops the program when there is none.
    TEditorApp(EditorIdentity identity, std::vector<ui::MenuItem> menus,
               std::vector<ui::Shortcut> ownShortcuts = {});

    /// Applies the saved options, if there are any, and runs until the sysop quits.
    void RunEditor();

    bool IsEnabled(int command) const override;
    void Execute(int command) override;

protected:
    void AddCommands(Commands commands) { commands_.merge(commands); }

private:
    void ShowHelp();

    EditorIdentity identity_;
    Commands commands_;
    bool helpInUse_ = false;
};

ui::MenuItem SystemMenu();
/// Its items' help topics follow the menu's own at fixed distances.
ui::MenuItem WindowMenu(int helpTopic);
enum class Separator { Without, With };
ui::MenuItem OptionsMenu(int helpTopic, Separator separator);
ui::MenuItem ScreenOrDiskMenu(std::string caption, int toScreen, int toDisk);

/// Ends an editor that cannot start, with one line on standard output.
[[noreturn]] void FatalStartupError(std::string_view message);
