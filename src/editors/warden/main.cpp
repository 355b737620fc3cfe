// WARDEN: the sysop's editor of a running game's players, fortresses and world.
#include "common/exit_chain.h"
#include "editors/shared/editor_app.h"
#include "editors/shared/listings.h"
#include "editors/warden/clone_editor.h"
#include "editors/warden/fortress_editor.h"
#include "editors/warden/help_topics.h"
#include "editors/warden/puritron_status.h"
#include "editors/warden/user_editor.h"
#include "editors/warden/viewers.h"
#include "platform/textui/message_box.h"

namespace {

// A command number links a menu entry or key to its action in TWardenApp, so no two commands may
// share one.
constexpr int cmViewLog = 120, cmViewObjects = 122, cmDebugMode = 128;
constexpr int cmUserEditor = 124, cmFortressEditor = 125, cmPuritronStatus = 129, cmCloneEditor = 130;
constexpr int cmReadMessages = 134;
constexpr int cmEnterMessage = 135;  // has no action: mail is written in the game
constexpr int cmAdvancementToScreen = 141, cmAdvancementToDisk = 142;
constexpr int cmDeviceListToScreen = 143, cmDeviceListToDisk = 144;

constexpr EditorIdentity Warden{
    "ZAR Game Editor 5.01", "Players, fortresses and clones\nof the game in this directory.", "WARDEN.HLP"};

// Each command entry carries its caption, its command number and its help topic. cmDebugMode has
// no entry here, because it is reached by Alt+F1 alone.
std::vector<ui::MenuItem> InitMenuBar() {
    return {
        SystemMenu(),
        ui::Submenu("~U~tilities", UtilitiesTopic,
                    {{"~V~iewlog", cmViewLog, topic::Log},
                     {"~O~bjects", cmViewObjects, topic::Objects},
                     ScreenOrDiskMenu("~A~dvancement", cmAdvancementToScreen, cmAdvancementToDisk),
                     ScreenOrDiskMenu("~D~umpdev", cmDeviceListToScreen, cmDeviceListToDisk)}),
        ui::Submenu("~E~ditors", topic::Editors,
                    {{"~U~ser", cmUserEditor, topic::User},
                     {"~F~ortress", cmFortressEditor, topic::Fortress},
                     {"~C~lone", cmCloneEditor, topic::Clone},
                     {"~P~uritron", cmPuritronStatus, topic::Puritron}}),
        ui::Submenu("~M~essages", topic::Messages,
                    {{"~R~ead messages", cmReadMessages, topic::ReadMessages},
                     {"~E~nter message", cmEnterMessage, topic::EnterMessage}}),
        WindowMenu(topic::Window),
        OptionsMenu(topic::Options, Separator::Without),
    };
}

// With the flag set, the fortress editor announces each stored good that was added, changed or
// deleted before it carries the change out. Pressing the key again repeats the warning and leaves
// the mode on.
void EngageDebugMode(WardenData& data) {
    ui::ShowWarning("Debug mode engaged!");
    data.DebugMode = true;
}

// Joins the menu bar and the debug key to the editors, viewers and listings. It has no state of
// its own: the actions work on the WardenData passed in.
class TWardenApp : public TEditorApp {
public:
    explicit TWardenApp(WardenData& data)
        : TEditorApp(Warden, InitMenuBar(), {{ui::key::AltF(1), cmDebugMode}}) {
        // The actions hold data by reference and run long after the constructor has returned, so
        // data must outlive the application. The listings share one function for both targets, and
        // the command decides between screen and disk.
        AddCommands({
            {cmViewLog, OpenLogWindow},
            {cmViewObjects, [&data] { OpenObjectListWindow(data); }},
            {cmUserEditor, [&data] { RunUserEditor(data); }},
            {cmFortressEditor, [&data] { RunFortressEditor(data); }},
            {cmDebugMode, [&data] { EngageDebugMode(data); }},
            {cmPuritronStatus, [&data] { RunPuritronStatus(data); }},
            {cmCloneEditor, [&data] { RunCloneEditor(data); }},
            {cmReadMessages, [&data] { RunMessageReader(data.Messages); }},
            {cmAdvancementToScreen, [&data] { ListAdvancement(data.SetupRecord, Destination::Screen); }},
            {cmAdvancementToDisk, [&data] { ListAdvancement(data.SetupRecord, Destination::Disk); }},
            {cmDeviceListToScreen, [&data] { ListDevices(data.DefinitionTable, Destination::Screen); }},
            {cmDeviceListToDisk, [&data] { ListDevices(data.DefinitionTable, Destination::Disk); }},
        });
    }
};

}  // namespace

int main() {
    // Declared before the application, whose actions refer to it.
    WardenData data = OpenGameDataFiles();
    TWardenApp(data).RunEditor();
    // Must follow the editor. Clones are written to their file as they are changed, but the
    // fortress and Puritron editors alter data.World in memory, and their changes are complete
    // only when RunEditor has returned.
    SaveImages(data);
    Halt();
}
