// The topics of WARDEN.HLP that are WARDEN's own.
#pragma once

namespace topic {
constexpr int Log = 600, Objects = 800;
constexpr int Editors = 900, User = 1000, Fortress = 5000, Clone = 5100, Puritron = 5200;
constexpr int Messages = 4200, ReadMessages = 4300, EnterMessage = 4400;
constexpr int Window = 3400, Options = 4500;
}  // namespace topic
