// The numbers by which PLAYWIN knows the resources of ZARPM.
#pragma once

namespace resource {
constexpr int ActionBar = 1;
constexpr int HitPointsDialog = 101, ExperienceDialog = 102, ArmorDialog = 103, HungerDialog = 104;
constexpr int GaugeControl = 107;
}  // namespace resource

namespace command {
constexpr int File = 100, Halt = 109, About = 201;
constexpr int Options = 300, WindowSize = 310, Larger = 311, Smaller = 312;
constexpr int FontSizes = 350, FirstFontSize = 351;
constexpr int Priority = 320, LowPriority = 321, NormalPriority = 322, HighPriority = 323;
constexpr int ResizeBigPictures = 330;

// The command for a view is one of these submenus plus one of the views.
constexpr int PanelA = 400, PanelB = 500, NewWindow = 600;
constexpr int Inventory = 1, Equipment = 2, Status = 3, HostData = 4, LastScan = 5, Automap = 6, Debug = 99;

constexpr int Thermometer = 610, HitPoints = 611, Experience = 612, Armor = 613, Hunger = 614;
}  // namespace command
