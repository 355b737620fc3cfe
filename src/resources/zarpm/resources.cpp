// ZARPM: PLAYWIN's action bar and gauge dialogs, kept apart so that they can change without the program.
#include "platform/windows/templates.h"
#include "resources/zarpm/resource_ids.h"

namespace {

using namespace command;

constexpr bool Submenu = true;

// A row holds the parent's command, its own command, the text and whether it opens a submenu;
// parent 0 means the bar itself. Parents stand before their children. A view's command is a sum:
// Status is 603 in a new window, 403 in panel A and 503 in panel B. New view numbers must
// therefore stay clear of 10 to 14, which would give 610 to 614 under New Window, the numbers of
// the thermometer entries, and must stay below 100, where the next submenu begins.
constexpr windows::MenuItem ActionBar[]{
    {0, File, "~File", Submenu},
    {File, Halt, "H~alt"},
    {File, About, "~About..."},

    {0, Options, "~Options", Submenu},
    {Options, WindowSize, "~Main Window Size", Submenu},
    {WindowSize, Larger, "~Larger"},
    {WindowSize, Smaller, "~Smaller"},
    {WindowSize, FontSizes, "~From fontsize...", Submenu},
    {Options, Priority, "~Update daemon priority", Submenu},
    {Priority, LowPriority, "~Low"},
    {Priority, NormalPriority, "~Normal"},
    {Priority, HighPriority, "~High"},
    {Options, ResizeBigPictures, "~Resize bigpics"},

    {0, NewWindow, "~New Window", Submenu},
    {NewWindow, NewWindow + Inventory, "~Inventory"},
    {NewWindow, NewWindow + Equipment, "~Equipment"},
    {NewWindow, NewWindow + Status, "~Status"},
    {NewWindow, NewWindow + HostData, "~Host Data"},
    {NewWindow, NewWindow + LastScan, "~Last LR-Scan"},
    {NewWindow, NewWindow + Automap, "~Automap"},
    {NewWindow, Thermometer, "~Thermometer", Submenu},
    {Thermometer, HitPoints, "~Hitpoints"},
    {Thermometer, Experience, "~Next Level Exp"},
    {Thermometer, Armor, "~Armor"},
    {Thermometer, Hunger, "~Hunger"},
    {NewWindow, NewWindow + Debug, "~Debug"},

    {0, PanelA, "Panel ~A", Submenu},
    {PanelA, PanelA + Inventory, "~Inventory"},
    {PanelA, PanelA + Equipment, "~Equipment"},
    {PanelA, PanelA + Status, "~Status"},
    {PanelA, PanelA + HostData, "~Host Data"},
    {PanelA, PanelA + LastScan, "~Last LR-Scan"},
    {PanelA, PanelA + Automap, "~Automap"},
    {PanelA, PanelA + Debug, "~Debug"},

    {0, PanelB, "Panel ~B", Submenu},
    {PanelB, PanelB + Inventory, "~Inventory"},
    {PanelB, PanelB + Equipment, "~Equipment"},
    {PanelB, PanelB + Status, "~Status"},
    {PanelB, PanelB + HostData, "~Host Data"},
    {PanelB, PanelB + LastScan, "~Last LR-Scan"},
    {PanelB, PanelB + Automap, "~Automap"},
    {PanelB, PanelB + Debug, "~Debug"},
};

constexpr windows::MenuTemplate Menus[]{{resource::ActionBar, ActionBar}};

// The gauges share one shape: the control at 2, 2 measures 70 by 78 and so leaves a margin of 2 on
// all sides of the 74 by 82 dialog. They share the control's number too, so a gauge is addressed
// in the same way whichever dialog holds it.
constexpr windows::DialogTemplate Gauge(int id, std::string_view title) {
    return {id, title, {53, 100, 74, 82}, "THERMOMETER", resource::GaugeControl, {2, 2, 70, 78}};
}

// The dialogs differ only in number and title; what a gauge measures is not told here.
constexpr windows::DialogTemplate Dialogs[]{
    Gauge(resource::HitPointsDialog, "HitPoints"),
    Gauge(resource::ExperienceDialog, "Exp for Next Level"),
    Gauge(resource::ArmorDialog, "Armor Status"),
    Gauge(resource::HungerDialog, "Hunger Status"),
};

}  // namespace

extern "C" constexpr windows::ResourceTable Resources{Menus, Dialogs};
