/*
 * Builds the menu bar for editing a data set's settings and ties its commands to the dialogs and
 * the advancement listing. Two tables describe the settings and the prices; ItemsOf makes menu
 * items of their rows, and the constructor makes commands of the same rows. The dialogs and
 * listings work on the one TMiscSetup passed in.
 */
#include "editors/shared/setup_app.h"

#include "editors/shared/listings.h"
#include "editors/shared/setup_dialogs.h"

namespace {

// These numbers must differ from the shared ones in editor_app.h, because the command registered
// first keeps its number.
constexpr int cmSetupMisc = 128, cmSetupNewPlayer = 129, cmSetupFortress = 130, cmSetupCombat = 131;
constexpr int cmSetupFinances = 132, cmSetupAdvancement = 133, cmSetupTaxes = 136, cmSetupCasino = 140;
constexpr int cmAdvanceListScreen = 143, cmAdvanceListDisk = 144;
constexpr int cmArmorUpgradePrices = 301, cmIntensifyPrices = 302, cmAccurizePrices = 303;
constexpr int cmBurnerPrices = 304, cmAcmeMiscPrices = 305;

constexpr int WindowTopic = 2100, OptionsTopic = 3200;

// One row supplies both the menu item and its action, so a new dialog needs just a number and a
// row.
struct SetupCommand {
    const char* Caption;
    int Command;
    int HelpTopic;
    void (*Edit)(TMiscSetup&);
};

constexpr SetupCommand SettingCommands[] = {
    {"~N~ew Player", cmSetupNewPlayer, setup_topic::NewPlayer, EditNewPlayerSetup},
    {"~F~ort Options", cmSetupFortress, setup_topic::Fortress, EditFortressSetup},
    {"~C~ombat Modes", cmSetupCombat, setup_topic::Combat, EditCombatModes},
    {"F~i~nances", cmSetupFinances, setup_topic::Money, EditFinancialOptions},
    {"~M~isc", cmSetupMisc, setup_topic::Misc, EditMiscOptions},
    {"~A~dvancement", cmSetupAdvancement, setup_topic::Advancement, EditAdvancementOptions},
    {"~T~axes", cmSetupTaxes, setup_topic::Taxes, EditTaxOptions},
    {"Casi~n~o", cmSetupCasino, 0, EditCasinoOptions},
};

constexpr SetupCommand PriceCommands[] = {
    {"~A~rmor upgrades", cmArmorUpgradePrices, 0, EditArmorUpgradePrices},
    {"~I~ntesify weapon", cmIntensifyPrices, 0, EditIntensifyPrices},
    {"A~c~curize weapon", cmAccurizePrices, 0, EditAccurizePrices},
    {"A~r~mor burner", cmBurnerPrices, 0, EditArmorBurnerPrices},
    {"~M~iscellanious", cmAcmeMiscPrices, 0, EditAcmeMiscPrices},
};

std::vector<ui::MenuItem> ItemsOf(std::span<const SetupCommand> commands) {
    std::vector<ui::MenuItem> items;
    for (const SetupCommand& entry : commands)
        items.push_back({entry.Caption, entry.Command, entry.HelpTopic});
    return items;
}

// The finished order is system, utilities, the program's own menus, setup, Acme, window and
// options. The advancement listing comes before the program's own utilities.
std::vector<ui::MenuItem> InitMenuBar(std::vector<ui::MenuItem> utilities, std::vector<ui::MenuItem> menus) {
    utilities.insert(utilities.begin(),
                     ScreenOrDiskMenu("~A~dvancement", cmAdvanceListScreen, cmAdvanceListDisk));
    menus.insert(menus.begin(), {SystemMenu(), ui::Submenu("~U~tilities", UtilitiesTopic, utilities)});
    menus.push_back(ui::Submenu("~S~etup", setup_topic::Menu, ItemsOf(SettingCommands)));
    menus.push_back(
        ui::Submenu("~A~cme", setup_topic::Money, {ui::Submenu("~P~rices", 0, ItemsOf(PriceCommands))}));
    menus.push_back(WindowMenu(WindowTopic));
    menus.push_back(OptionsMenu(OptionsTopic, Separator::With));
    return menus;
}

}  // namespace

TSetupApp::TSetupApp(std::string_view title, std::string_view purpose, TMiscSetup& setup,
                     std::vector<ui::MenuItem> ownUtilities, std::vector<ui::MenuItem> ownMenus)
    : TEditorApp({title, purpose, "CUSTOM.HLP"}, InitMenuBar(std::move(ownUtilities), std::move(ownMenus))) {
    for (const auto commands : {std::span<const SetupCommand>(SettingCommands), {PriceCommands}}) {
        // The lambda refers to a row of a constant table, which lasts as long as the program, and
        // to the caller's setup, which must outlive the application.
        for (const SetupCommand& entry : commands) AddCommands({{entry.Command, [&] { entry.Edit(setup); }}});
    }
    AddCommands({
        {cmAdvanceListScreen, [&setup] { ListAdvancement(setup, Destination::Screen); }},
        {cmAdvanceListDisk, [&setup] { ListAdvancement(setup, Destination::Disk); }},
    });
}
