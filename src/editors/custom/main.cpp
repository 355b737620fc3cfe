// CUSTOM: the sysop's editor of a data set's devices, terrain, settings and maps, before COMPILE.
#include <cerrno>

#include "common/exit_chain.h"
#include "editors/custom/device_editor.h"
#include "editors/custom/help_topics.h"
#include "editors/custom/map_editor.h"
#include "editors/custom/terrain_editor.h"
#include "editors/shared/listings.h"
#include "editors/shared/setup_app.h"
#include "platform/os/files.h"
#include "storage/data_tables.h"

namespace {

// A menu entry is tied to its action only by this number: the menus carry it and AddCommands maps
// it to a function.
constexpr int cmTerrainEditor = 126, cmDeviceEditor = 127, cmMapEditor = 134;
constexpr int cmDevListScreen = 145, cmDevListDisk = 146;

// Lives in main for the whole run. The application and its editors work on it by reference, so
// SaveDataTables sees their changes.
struct DataTables {
    TDeviceTable DeviceTable;
    TTerrainTable TerrainTable;
    TMiscSetup SetupRecord;
    bool DevicesEdited = false, TerrainEdited = false;  // their editor has been open
};

// Loads all three tables before the application is built, so a table that cannot be used is
// reported before any editing starts.
DataTables LoadDataTables() {
    DataTables tables;
    const TableStatus devices = ReadDeviceFile(DevicesFileName, tables.DeviceTable, MissingDevices::AreNil);
    if (devices != TableStatus::Ok) FatalStartupError(DeviceFileError(DevicesFileName, devices));

    const TableStatus terrain = ReadTerrainFile(TerrainFileName, tables.TerrainTable);
    // Only these two results are treated as errors for the terrain and the setup; the devices must
    // give Ok.
    if (terrain == TableStatus::CannotOpen) FatalStartupError("Error - cannot open terrain definition file.");
    if (terrain == TableStatus::TooShort) os::FailOnFile(TerrainFileName, ENODATA);

    const TableStatus setup = ReadSetupFile(SetupFileName, tables.SetupRecord);
    if (setup == TableStatus::CannotOpen) FatalStartupError("Error - cannot open MISC.BIN.");
    if (setup == TableStatus::TooShort)
        FatalStartupError("Error - trouble loading MISC.BIN. File may be corrupt or too old.");
    return tables;
}

// Terrain and devices are written back only if their editor was opened in this run. The setup has
// no such mark and is written each time.
void SaveDataTables(const DataTables& tables) {
    if (tables.TerrainEdited) WriteTerrainFile(TerrainFileName, tables.TerrainTable);
    if (tables.DevicesEdited) WriteDeviceFile(DevicesFileName, tables.DeviceTable);
    WriteSetupFile(SetupFileName, tables.SetupRecord);
}

ui::MenuItem EditorsMenu() {
    return ui::Submenu("~E~ditors", topic::Editors,
                       {{"~M~ap", cmMapEditor, topic::Map},
                        {"~D~evices", cmDeviceEditor, topic::Devices},
                        {"~T~errain", cmTerrainEditor, topic::Terrain}});
}

// Joins the menus to the editors and listings. The map editor gets the terrain table as it stands
// in memory, so terrain edited in this run shows there before it has been saved.
class TCustomApp : public TSetupApp {
public:
    explicit TCustomApp(DataTables& tables)
        : TSetupApp("ZAR Customization Tool 5.01",
                    "Devices, terrain, maps and settings.\nRun COMPILE afterwards.", tables.SetupRecord,
                    {ScreenOrDiskMenu("~D~umpdev", cmDevListScreen, cmDevListDisk)}, {EditorsMenu()}),
          tables_(tables) {
        AddCommands({
            {cmTerrainEditor, [this] { EditTerrain(); }},
            {cmDeviceEditor, [this] { EditDevices(); }},
            {cmMapEditor, [this] { RunMapEditor(tables_.TerrainTable); }},
            {cmDevListScreen, [this] { ListDevices(tables_.DeviceTable, Destination::Screen); }},
            {cmDevListDisk, [this] { ListDevices(tables_.DeviceTable, Destination::Disk); }},
        });
    }

private:
    void EditTerrain() {
        // Marked on opening, not on a real change: the table dialogs accept their contents even on
        // closing, so there is no abort that would take the mark back.
        tables_.TerrainEdited = true;
        RunTerrainEditor(tables_.TerrainTable, names_);
    }

    void EditDevices() {
        tables_.DevicesEdited = true;
        RunDeviceEditor(tables_.DeviceTable, names_);
    }

    DataTables& tables_;
    // Loaded once and lent to both editors by reference, so it has to outlive their dialogs.
    const CodeNames names_ = LoadCodeNames();
};

}  // namespace

int main() {
    DataTables tables = LoadDataTables();
    // The application is a temporary and is gone by the end of this statement; the tables outlive
    // it and are saved next.
    TCustomApp(tables).RunEditor();
    SaveDataTables(tables);
    Halt();
}
