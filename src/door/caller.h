// Who is calling, on which line and for how long: the settings and the state of one visit.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/os/clock.h"

/// The kind of drop file, or a log-on without one.
enum class BbsKind {
    Maintenance = 0,
    Local = 1,
    Sysop = 2,
    PcBoard12 = 4,
    ChainTxt = 5,
    DorInfo = 7,
    InfoBbs = 8,
    CallInfo = 9,
    PcBoard14 = 10,
    DoorSys = 11,
    SfDoors = 12,
    Jumper = 13,
};

/// The longest first or last name.
constexpr int MaxNameLength = 30;
constexpr int MaxBbsNameLength = 70;

struct TCallerInfo {
    // From the control file and the switches.
    std::string SysopFirstName = "The", SysopLastName = "Sysop";
    std::string BbsName = "An Unnamed BBS";
    BbsKind BbsType = BbsKind::Local;
    std::string DropFilePath;  // empty, or closed by a separator
    int NodeNumber = 1;
    int MaxTimeLimit = 999;
    std::int32_t LockedBaud = 0;  // 0: the port runs at BaudRate
    std::optional<int> InheritedComHandle;
    bool StatusLineOn = true;
    int StatusForeground = 0, StatusBackground = 7;
    bool UseColorOne = false;
    bool NoShutdown = false;

    // From the drop file or the log-on.
    std::string UserFirstName, UserLastName;  // upper case
    bool LocalMode = true;                    // nobody is on the line
    int ComPort = 1;
    std::int32_t BaudRate = 0;
    int GraphicsMode = 0;
    bool AnsiEnabled = false;
    int SecurityLevel = 0;
    int MinutesAllowed = 0;

    int BonusMinutes = 0;           // given or taken by the sysop
    os::Milliseconds LogonTime{0};  // on the monotonic clock

    std::string UserName() const { return UserFirstName + ' ' + UserLastName; }
    std::string SysopName() const { return SysopFirstName + ' ' + SysopLastName; }
};

inline TCallerInfo Caller;

/// The time since the door started.
std::chrono::seconds ElapsedTime();
int MinutesOnline();
/// In minutes; 0 or less once the time is up.
int TimeLeft();
