/*
 * Fills in the caller's name, port, speed, time and graphics from the source that BbsType selects.
 * The Formats table pairs each kind with its file name, messages and reader; a kind without a
 * reader logs on at the node itself. Text formats are described by layouts, lists of line numbers
 * with small functions that write to the global Caller, while the two PCBOARD.SYS formats are read
 * at fixed offsets. ReadDropFile sets starting values that the readers build on, runs one source
 * and then brings names, node, graphics and minutes into their final range.
 */
#include "door/drop_file.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "common/fields.h"
#include "common/numbers.h"
#include "common/strings.h"
#include "door/input.h"
#include "door/local_screen.h"
#include "door/system_info.h"
#include "platform/console/console.h"
#include "platform/os/files.h"
#include "storage/text_file.h"

namespace {

using Text = std::string_view;

namespace graphics {
// The order counts: ReadDropFile enables ANSI for Ansi and for any higher value.
constexpr int Plain = 1, Extended = 2, Ansi = 3;
}

constexpr int MaxMinutes = 32767;
/// Far more than any board writes. A file without line ends, such as a link to /dev/zero, is read this far.
constexpr std::size_t MaxDropFileSize = 65536;

/// What a board hands over reaches the log, the bulletins and other callers' screens, so no byte of it may
/// steer a terminal. NUL separates like a blank, as in the binary formats.
std::string Printable(Text text) {
    std::string kept;
    for (const char character : text) {
        // Without the unsigned cast, a byte from 0x80 up could be negative, fall below the blank
        // and be dropped.
        const auto code = static_cast<unsigned char>(character);
        if (code == 0) {
            kept += ' ';
        } else if (code >= ' ' && code != 0x7F) {
            kept += character;
        }
    }
    return kept;
}

/// Of "COM2", with or without a colon.
int PortIn(Text text) {
    // The first three characters are skipped unread and the rest is cut at the first character
    // that is no digit: "COM2:" leaves "2:" and then "2". The minimum is needed because
    // remove_prefix must not go past the end of a shorter line.
    text.remove_prefix(std::min<std::size_t>(3, text.size()));
    return BoundedNumberIn(text.substr(0, text.find_first_not_of("0123456789")));
}

/// All but the first word run together into the last name.
void SplitName(Text name, std::string& first, std::string& last) {
    // The words below are views into this string, so it has to live until the loop is done.
    const std::string blanked = Trim(Printable(name));
    first = last = "";
    // "Ann van Dyke" becomes "Ann" and "vanDyke"; a single word leaves the last name empty.
    for (const Text word : SplitWords(blanked)) (first.empty() ? first : last) += word;
    first = Cut(first, MaxNameLength);
    last = Cut(last, MaxNameLength);
}

void AnsiIf(bool wanted) { Caller.GraphicsMode = wanted ? graphics::Ansi : graphics::Plain; }

// Can switch local mode on but never off. As ReadDropFile starts with it on, a layout that uses
// this must first run a field that can clear it.
void LocalIf(bool local) { Caller.LocalMode = Caller.LocalMode || local; }

// What a line of a drop file can hold.

void FullName(Text text) { SplitName(text, Caller.UserFirstName, Caller.UserLastName); }
void ShortFullName(Text text) { FullName(text.substr(0, 25)); }
void FirstName(Text text) { Caller.UserFirstName = Trim(Printable(text)); }
void LastName(Text text) { Caller.UserLastName = Trim(Printable(text)); }
void SysopName(Text text) { SplitName(text, Caller.SysopFirstName, Caller.SysopLastName); }
void BoardName(Text text) { Caller.BbsName = Cut(Printable(text), MaxBbsNameLength); }
void Security(Text text) { Caller.SecurityLevel = BoundedNumberIn(text); }
void Minutes(Text text) { Caller.MinutesAllowed = BoundedNumberIn(text); }
// The fraction is cut off and the division rounds down: "3599.00" gives 3599 / 60 = 59 minutes.
void Seconds(Text text) { Caller.MinutesAllowed = BoundedNumberIn(text.substr(0, text.find('.'))) / 60; }
void Baud(Text text) { Caller.BaudRate = BoundedNumberIn(text); }
void Port(Text text) { Caller.ComPort = BoundedNumberIn(text); }
void PortName(Text text) { Caller.ComPort = PortIn(text); }
void Remote(Text) { Caller.LocalMode = false; }
// Ignores its text and looks at the port, so a layout must list it after the field that sets
// ComPort.
void RemoteUnlessPortZero(Text) { Caller.LocalMode = Caller.ComPort == 0; }
void RemoteUnlessZero(Text text) { Caller.LocalMode = BoundedNumberIn(text) == 0; }
void LocalIfZero(Text text) { LocalIf(BoundedNumberIn(text) == 0); }

/// Such as "38400 BAUD,N,8,1".
void LineSettings(Text text) {
    const auto end = UpperCase(text).find("BAUD");
    // A line without the word BAUD counts as speed 0 and therefore as a local log-on.
    Caller.BaudRate = end == Text::npos ? 0 : BoundedNumberIn(text.substr(0, end));
    LocalIf(Caller.BaudRate == 0);
}

void GraphicsCode(Text text) {
    // Code 1 gives 1 + 1 = 2, Extended, but 1 + 2 = 3, Ansi, when COLOR1 is set. The clamp keeps
    // the sum between 1 and 255.
    Caller.GraphicsMode = std::clamp(BoundedNumberIn(text), 0, 253) + (Caller.UseColorOne ? 2 : 1);
}

/// In place of a line number: what holds even for an empty file.
constexpr int Always = 0;

// Lines count from 1. Read gets its line cut to MaxStringLength and trimmed on the right only.
struct Field {
    int Line;
    void (*Read)(Text);
};

/// Fields are read in this order; one whose line is missing keeps its value.
using Layout = std::vector<Field>;

const Layout DorInfoLines = {
    {Always, Remote},   {4, PortName},  {4, RemoteUnlessPortZero},
    {5, LineSettings},  {7, FirstName}, {8, LastName},
    {10, GraphicsCode}, {11, Security}, {12, Minutes},
};

const Layout ChainLines = {
    {2, FullName},
    {11, Security},
    {14, [](Text text) { AnsiIf(text != "0"); }},
    {15, [](Text text) { Caller.LocalMode = text == "0"; }},
    {16, Seconds},
    {20, Baud},
    {21, Port},
    {22, BoardName},
    {23, SysopName},
};

const Layout InfoLines = {
    {1, ShortFullName},
    {2, Baud},
    {3, Port},
    {4, Security},
    {5, [](Text text) { Caller.LocalMode = UpperCase(text) == "TRUE"; }},
    {7, Minutes},
    {8, [](Text text) { AnsiIf(text == "TRUE"); }},
};

// A file with fewer than 28 lines stays local, because ReadDropFile has set LocalMode beforehand.
const Layout CallInfoLines = {
    {1, FullName},
    {4, Security},
    {5, Minutes},
    {6, [](Text text) { AnsiIf(UpperCase(text) == "COLOR"); }},
    {28, [](Text text) { Caller.LocalMode = UpperCase(text) != "REMOTE"; }},
    {29, PortName},
    {31, Baud},
};

const Layout DoorSysLines = {
    {1, PortName},
    {1, RemoteUnlessPortZero},
    {5, Baud},
    {10, FullName},
    {15, Security},
    {19, Minutes},
    {20, [](Text text) { AnsiIf(text == "GR"); }},
};

const Layout SfDoorsLines = {
    {2, FullName},
    {5, Baud},
    {5, RemoteUnlessZero},
    {6, Port},
    {6, LocalIfZero},
    {7, Minutes},
    {10, [](Text text) { AnsiIf(UpperCase(text) == "TRUE"); }},
    {11, Security},
};

// Remote has to run first, since the LocalIfZero fields cannot clear the local mode that
// ReadDropFile starts with.
const Layout JumperLines = {
    {Always, Remote},
    {5, FirstName},
    {6, LastName},
    {8, Minutes},
    {9, Port},
    {9, LocalIfZero},
    {10, Baud},
    {10, LocalIfZero},
    {16,
     [](Text text) {
         Caller.GraphicsMode = text == "TRUE"    ? graphics::Ansi
                               : text == "FALSE" ? graphics::Extended
                                                 : graphics::Plain;
     }},
    // Line 16 decides, but extended graphics also need TRUE on line 15.
    {15,
     [](Text text) {
         if (text != "TRUE" && Caller.GraphicsMode == graphics::Extended)
             Caller.GraphicsMode = graphics::Plain;
     }},
};

// With the layout as a template argument, each one gets a plain function of its own that fits the
// Read pointer in Format.
template <const Layout& Fields>
bool ReadLinesOf(Text content) {
    std::vector<std::string> lines = SplitLines(content);
    for (std::string& line : lines) line = Cut(line, MaxStringLength);
    lines.emplace(lines.begin() + Always);
    for (const Field& field : Fields) {
        if (field.Line < std::ssize(lines)) field.Read(TrimRight(lines[field.Line]));
    }
    // A text format has no minimum length, so only a file that cannot be read at all is an error
    // for it.
    return true;
}

constexpr std::size_t PcBoardRecordSize = 128;

/// Four bytes: 23 bits of mantissa below its implied leading 1, the sign, and an exponent biased by 128.
Real BasicReal(Text bytes) {
    constexpr std::uint32_t SignBit = 1 << 23;
    const std::uint32_t bits = RecordFrom<LongWord>(bytes);
    const int exponent = bits >> 24;
    // An exponent of 0 means zero whatever the mantissa holds; the formula below would make a tiny
    // number of it.
    if (exponent == 0) return 0;
    // Adding SignBit puts back the implied leading 1. Bits 0x81000000 have exponent 129 and give
    // 2^23 * 2^(129 - 128 - 24) = 1.0.
    const Real magnitude = std::ldexp(static_cast<Real>(bits % SignBit + SignBit), exponent - 128 - 24);
    return bits & SignBit ? -magnitude : magnitude;
}

std::int32_t PcBoard12Speed(Text code) {
    // Both of these codes start with 1, so they are compared whole; the others are told apart by
    // their first character, and unknown ones count as 300.
    if (code == "12") return 1200;
    if (code == "19") return 19200;
    switch (code[0]) {
        case '2': return 2400;
        case '4': return 4800;
        case '9': return 9600;
        default: return 300;
    }
}

bool ReadPcBoard12(Text record) {
    // The fixed offsets below need a full record. False makes ReadFromBoard end with this format's
    // error.
    if (record.size() < PcBoardRecordSize) return false;
    Caller.BaudRate = PcBoard12Speed(record.substr(10, 2));
    Caller.LocalMode = record[10] == 'L';
    FullName(record.substr(14, 25));
    AnsiIf(record[57] != '0');
    const Real logOn = BasicReal(record.substr(72)), allowed = BasicReal(record.substr(76)),
               now = BasicReal(record.substr(80));
    // The allowance less the time since log-on, in seconds. Allowed 3600, logged on at 36000 and
    // now 36600 leave 3600 - 600 = 3000, or 50 minutes. An overdrawn time becomes 0.
    Caller.MinutesAllowed = std::clamp<std::int64_t>(Round((allowed - (now - logOn)) / 60), 0, 255);
    return true;
}

bool ReadPcBoard14(Text record) {
    if (record.size() < PcBoardRecordSize) return false;
    AnsiIf(record[11] == 'Y');
    Baud(record.substr(13, 5));
    FirstName(record.substr(25, 15));
    const std::string fullName = Trim(record.substr(84, 25));
    // The last name is all from the first blank on. Without a blank, the minimum turns npos into
    // the length, so substr gives an empty name instead of throwing.
    LastName(fullName.substr(std::min(fullName.find(' '), fullName.size())));
    Caller.MinutesAllowed = RecordFrom<Word>(record.substr(109));
    // A speed of 0 overrules the port byte. So Baud must have run before, and LocalMode is derived
    // from the port afterwards.
    Caller.ComPort = Caller.BaudRate == 0 ? 0 : BoundedNumberIn(record.substr(125, 1));
    Caller.SecurityLevel = 50;
    Caller.LocalMode = Caller.ComPort == 0;
    return true;
}

// A null Read marks a log-on at the node, which is what HasDropFile tests.
struct Format {
    BbsKind Kind;
    Text Software;
    Text File;  // here and in Error, # stands for the node
    Text Notice{}, Error{};
    bool (*Read)(Text content) = nullptr;
};

constexpr Format Formats[] = {
    {BbsKind::Maintenance, "Maint", "n/a"},
    {BbsKind::Local, "Local", "n/a"},
    {BbsKind::Sysop, "Sysop", "n/a"},
    {BbsKind::DorInfo, "RBBS 16+", "DORINFO#.DEF", "", "Can't open DORINFO#.DEF", ReadLinesOf<DorInfoLines>},
    {BbsKind::PcBoard12, "PCBoard 12", "PCBOARD.SYS", "", "Can't read system file PCBOARD.SYS",
     ReadPcBoard12},
    {BbsKind::PcBoard14, "PCBoard 14", "PCBOARD.SYS", "", "Unable to open pcboard.sys file", ReadPcBoard14},
    {BbsKind::ChainTxt, "WWIV", "CHAIN.TXT", "Opening file \"Chain.txt\"", "Error in opening \"Chain.txt\"",
     ReadLinesOf<ChainLines>},
    {BbsKind::InfoBbs, "Phoenix", "INFO.BBS", "Opening file \"info.bbs\"", "Error in opening \"info.bbs\"",
     ReadLinesOf<InfoLines>},
    {BbsKind::CallInfo, "Wildcat", "CALLINFO.BBS", "Opening file \"Callinfo.bbs\".",
     "Error in opening \"Callinfo.bbs\"", ReadLinesOf<CallInfoLines>},
    {BbsKind::DoorSys, "DOORSYS", "DOOR.SYS", "Opening \"DOOR.SYS\".", "Cannot load DOOR.SYS",
     ReadLinesOf<DoorSysLines>},
    {BbsKind::SfDoors, "Spitfire", "SFDOORS.DAT", "Opening \"SFDOORS.DAT\".", "Cannot load SFDOORS.DAT",
     ReadLinesOf<SfDoorsLines>},
    {BbsKind::Jumper, "2am-bbs", "JUMPER.DAT", "Opening JUMPER.DAT", "Cannot open JUMPER.DAT",
     ReadLinesOf<JumperLines>},
};

// The result is dereferenced without a test for the end, so a new BbsKind needs its row in
// Formats.
const Format& FormatOf(BbsKind kind) { return *std::ranges::find(Formats, kind, &Format::Kind); }

std::string WithNode(Text pattern) {
    std::string text(pattern);
    // At node 3, DORINFO#.DEF becomes DORINFO3.DEF. Only the first # is replaced.
    if (const auto at = text.find('#'); at != Text::npos) text.replace(at, 1, IntToStr(Caller.NodeNumber));
    return text;
}

void ReadFromBoard(const Format& format) {
    if (!format.Notice.empty()) console::WriteLine(format.Notice);
    const std::optional<std::string> content =
        os::TryReadFile(Caller.DropFilePath + DropFileName(), MaxDropFileSize);
    if (!content || !format.Read(*content)) FatalDoorError(WithNode(format.Error));
}

std::string AskSysop(const std::string& question, std::size_t maxLength) {
    console::WriteLine(question);
    console::Current().Write(">");
    const std::optional<std::string> answer = console::ReadLine(maxLength);
    // LocalMode is already on here, so CheckCarrier looks at the keyboard and ends the program if
    // that is closed. If it returns, the answer counts as blank.
    if (!answer) CheckCarrier();
    return Trim(answer.value_or(""));
}

void TakeSysopNames() {
    Caller.UserFirstName = UpperCase(Caller.SysopFirstName);
    Caller.UserLastName = UpperCase(Caller.SysopLastName);
}

void LocalLogon() {
    ShowLocalHeading("          Local Logon          ");
    FullName(AskSysop("Please enter your name below (or leave blank for " + Caller.SysopName() + "):",
                      MaxStringLength));
    // A blank answer takes both of the sysop's names. A single word fills just the first name, and
    // the next line asks for the last.
    if (Caller.UserFirstName.empty()) TakeSysopNames();
    if (Caller.UserLastName.empty()) LastName(AskSysop("Please enter your last name:", MaxNameLength));
}

void SysopLogon() {
    TakeSysopNames();
    ShowLocalHeading("        Sysop Fast Logon       ");
    console::WriteLine("Using sysop name from GAME.CTL as user name : " + Caller.UserName());
}

void LogOnAtNode() {
    Caller.GraphicsMode = graphics::Ansi;
    Caller.MinutesAllowed = 120;
    // Maintenance leaves before the security level is raised and before any prompt, with the
    // graphics and minutes set above.
    if (Caller.BbsType == BbsKind::Maintenance) return FullName("SYSTEM MAINT");
    Caller.SecurityLevel = 255;
    Caller.BbsType == BbsKind::Local ? LocalLogon() : SysopLogon();
}

}  // namespace

bool HasDropFile(BbsKind kind) { return FormatOf(kind).Read != nullptr; }

std::string_view BbsSoftwareName() { return FormatOf(Caller.BbsType).Software; }

std::string DropFileName() { return WithNode(FormatOf(Caller.BbsType).File); }

void ReadDropFile() {
    // LogOnAtNode sets neither of these, and a layout whose line is missing keeps them.
    Caller.LocalMode = true;
    Caller.BaudRate = 0;
    // This one format names no port, so the control file's stands.
    if (Caller.BbsType != BbsKind::PcBoard12) Caller.ComPort = 0;
    HasDropFile(Caller.BbsType) ? ReadFromBoard(FormatOf(Caller.BbsType)) : LogOnAtNode();

    // Some readers, such as FirstName, store a name at any length, so the limit is applied here
    // for all sources.
    for (std::string* name : {&Caller.UserFirstName, &Caller.UserLastName})
        *name = Cut(UpperCase(*name), MaxNameLength);
    Caller.NodeNumber = std::max(Caller.NodeNumber, 1);
    Caller.AnsiEnabled = Caller.GraphicsMode >= graphics::Ansi;
    // The smaller limit wins: 90 minutes from the board with a MaxTimeLimit of 60 give 60. Needed
    // for node log-ons as well, whose 120 minutes are only a proposal.
    Caller.MinutesAllowed = std::clamp(std::min(Caller.MinutesAllowed, Caller.MaxTimeLimit), 0, MaxMinutes);
}
