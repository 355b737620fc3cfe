// The topics of CUSTOM.HLP that are CUSTOM's own.
#pragma once

namespace topic {
constexpr int Editors = 700, Map = 800, Devices = 900, Codes = 1000, Terrain = 1300;
}
