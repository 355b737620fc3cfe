/*
 * Shows the player's settings and changes them in CurrentUser as he answers. The menus are driven
 * by tables whose slots are numbered by key characters, so that a pressed key finds its row
 * directly, and Has must be asked before each such lookup. PreferencesMenu and ChooseCombatMode
 * repeat until Q is pressed, while ToggleUserOption asks a single question.
 */
#include "play/town/preferences.h"

#include "gamedata/data_set.h"
#include "gamedata/game_texts.h"
#include "gamedata/live_state.h"
#include "gamedata/pictel_mode.h"
#include "gamedata/prompts.h"

namespace {

namespace text {
constexpr TextRange AboutExpertMode{455, 459};
constexpr TextId TurnExpertOn{460}, TurnExpertOff{461};

constexpr TextRange PreferencesHeading{465, 467}, AboutMapViews{473, 477};
constexpr TextId WhichPreference{472}, WhichMapView{478};
constexpr TextId TextMap{6}, FiveByFive{5}, ThreeByThree{7};
constexpr TextId On{470}, Off{471}, ByRows{462}, ByColumns{463};

constexpr TextRange AboutCombatModes{1529, 1539}, WhichCombatMode{1550, 1551};
constexpr TextId QuitChosen{1557}, UseThisMode{1600}, ModeTaken{1601}, ModeKept{1602}, ModeDisabled{1603};
}  // namespace text

/// Either a field of its own or a bit of OptionFlags.
struct Switch {
    Bool TUserRecord::*Field;
    int Option;
    TextId Label, WhenSet, WhenClear;
    TextRange Explanation;
    TextId Question{};

    // A null Field means that the setting lives in OptionFlags. A row must therefore give either a
    // Field with Option 0, or a null Field with its option bit.
    bool IsSet() const { return Field ? bool(CurrentUser.*Field) : CurrentUser.HasOption(Option); }
};

/// By their keys; key 1 is the map view.
constexpr Slots<Switch, 7, '2'> Switches{{
    {&TUserRecord::ColouredMap, 0, {468}, text::On, text::Off, {479, 482}},
    {&TUserRecord::ForcedAnsi, 0, {469}, text::On, text::Off, {483, 485}},
    {nullptr, option::PlainProfile, {448}, text::Off, text::On, {2573, 2578}},
    {nullptr, option::NoStoreColors, {449}, text::Off, text::On, {2579, 2584}},
    {nullptr, option::PictelQuick, {450}, text::On, text::Off, {2647, 2654}},
    {nullptr, option::InventoryByRows, {451}, text::ByRows, text::ByColumns, {442, 444}},
    {nullptr, option::SmallFortress, {452}, text::On, text::Off, {486, 488}, {441}},
}};

// Key 2 is three by three and key 3 is five by five.
constexpr Slots<int, 3, '1'> MapViewByKey{{map_view::Text, map_view::ThreeByThree, map_view::FiveByFive}};

struct CombatModeChoice {
    int Mode;
    Bool TMiscSetup::*Enabled;
    TextId WhenEnabled, WhenDisabled, Chosen;
    TextRange Description;
};

constexpr Slots<CombatModeChoice, 3, '1'> CombatModeByKey{{
    {combat_mode::Statistical, &TMiscSetup::StatisticalCombat, {1540}, {1541}, {1552}, {1576, 1583}},
    {combat_mode::AlphaKey, &TMiscSetup::AlphaCombat, {1542}, {1543}, {1553}, {1584, 1591}},
    {combat_mode::Reflex, &TMiscSetup::ReflexCombat, {1544}, {1545}, {1554}, {1592, 1599}},
}};

// A stored value that is neither of the two graphic views is reported as the text map.
TextId MapViewName() {
    if (CurrentUser.MapView == map_view::FiveByFive) return text::FiveByFive;
    return CurrentUser.MapView == map_view::ThreeByThree ? text::ThreeByThree : text::TextMap;
}

void ChooseMapView() {
    Print(text::AboutMapViews, MapViewName(), text::WhichMapView);
    const char key = GetUpperKey();
    if (!MapViewByKey.Has(key)) return NewLine();
    CurrentUser.MapView = MapViewByKey[key];
    Print(MapViewName());
}

void OfferToFlip(const Switch& setting) {
    Print(setting.Explanation);
    if (!AskYesNo(setting.Question)) return;
    // The new value is the opposite of what IsSet reads now, so a field is turned exactly once.
    if (setting.Field) CurrentUser.*setting.Field = !setting.IsSet();
    // Done for both sorts of switch: a row with a Field has Option 0, and an exclusive or with 0
    // changes no bit.
    CurrentUser.OptionFlags ^= setting.Option;
    // Has to follow the flip, so that the bit already has its new value when the mode is set.
    if (setting.Option == option::PictelQuick) SetPictelAckMode();
}

void OfferCombatMode(const CombatModeChoice& choice) {
    Print(choice.Chosen, choice.Description);
    // A mode that the setup has disabled can still be read about, but the answer ends here, before
    // it can be chosen.
    if (!(SetupRecord.*choice.Enabled)) return Print(text::ModeDisabled);
    Print(text::UseThisMode);
    if (ConfirmKey(text::ModeTaken, text::ModeKept)) CurrentUser.CombatMode = choice.Mode;
}

}  // namespace

void ToggleUserOption() {
    ClearScreen();
    // The text offers the opposite of the present state, and a yes then turns it over.
    Print(text::AboutExpertMode, CurrentUser.ExpertMode ? text::TurnExpertOff : text::TurnExpertOn);
    if (AskYesNo()) CurrentUser.ExpertMode = !CurrentUser.ExpertMode;
}

void PreferencesMenu() {
    for (char key = 0; key != 'Q';) {
        ClearScreen();
        Print(text::PreferencesHeading, MapViewName());
        for (const Switch& setting : Switches)
            Print(setting.Label, setting.IsSet() ? setting.WhenSet : setting.WhenClear);
        Print(text::WhichPreference);
        key = GetUpperKey();
        NewLine();
        NewLine();
        if (key == '1') ChooseMapView();
        // Key 1 is not in Switches, so the map view never falls through to a switch. Q matches
        // neither test and ends the loop.
        if (Switches.Has(key)) OfferToFlip(Switches[key]);
    }
}

void ChooseCombatMode() {
    for (;;) {
        Print(text::AboutCombatModes);
        for (const CombatModeChoice& choice : CombatModeByKey) {
            Print(SetupRecord.*choice.Enabled ? choice.WhenEnabled : choice.WhenDisabled);
        }
        Print(text::WhichCombatMode);
        const char key = GetUpperKey();
        if (key == 'Q') return Print(text::QuitChosen);
        // Taking a mode does not leave the menu. The player may compare the others and change his
        // mind before pressing Q.
        CombatModeByKey.Has(key) ? OfferCombatMode(CombatModeByKey[key]) : NewLine();
    }
}
