/*
 * Turns a control file and the command-line switches into settings. Each control line is split
 * into a keyword and its parameters, the keyword is looked up in a table of small effect
 * functions, and the effect it finds writes to the global Caller. Unknown keywords go to the hook,
 * while a parameter that an effect rejects is a fatal door error. The command line is matched by
 * prefix instead and fills the record it is given. Both can set the same members, such as
 * LockedBaud, so with one record the later reader wins.
 */
#include "door/control_file.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "common/strings.h"
#include "door/local_screen.h"
#include "platform/os/files.h"
#include "storage/text_file.h"

namespace {

// Words are compared with upper-case text, so they must stand here in upper case.
constexpr std::pair<std::string_view, BbsKind> BbsTypeWords[] = {
    {"LOCAL", BbsKind::Local},     {"SYSOP", BbsKind::Sysop},      {"PCB14", BbsKind::PcBoard14},
    {"PCB12", BbsKind::PcBoard12}, {"WWIV", BbsKind::ChainTxt},    {"QUICK", BbsKind::DorInfo},
    {"RBBS", BbsKind::DorInfo},    {"PHOENIX", BbsKind::InfoBbs},  {"WILDCAT", BbsKind::CallInfo},
    {"DOORSYS", BbsKind::DoorSys}, {"SPITFIRE", BbsKind::SfDoors}, {"2AM", BbsKind::Jumper},
};

constexpr std::pair<std::string_view, bool> StatusWords[] = {{"ON", true}, {"OFF", false}};

constexpr std::pair<std::string_view, BbsKind> LogonSwitches[] = {
    {"/M", BbsKind::Maintenance}, {"/L", BbsKind::Local}, {"/S", BbsKind::Sysop}};

/// Leaves the value alone, and says so, when the word is not in the table.
template <typename Table, typename Value>
bool Choose(const Table& table, std::string_view word, Value& value) {
    const auto row = std::ranges::find_if(table, [&](const auto& r) { return r.first == word; });
    if (row != std::end(table)) value = row->second;
    return row != std::end(table);
}

// What a keyword does to its setting; false is an invalid parameter.

template <auto Setting>
bool Number(const ControlLine& line) {
    // Stores whatever BoundedNumberIn makes of the text and reports success, so among these
    // effects only OneOf can refuse a parameter.
    Caller.*Setting = BoundedNumberIn(line.Argument);
    return true;
}

template <auto Setting, int MaxLength>
bool Text(const ControlLine& line) {
    // Rest keeps the case and all the words of a name; Argument would hold just the second word in
    // upper case.
    Caller.*Setting = Cut(line.Rest, MaxLength);
    return true;
}

template <auto Setting>
bool Flag(const ControlLine&) {
    Caller.*Setting = true;
    return true;
}

template <auto Setting, const auto& Words>
bool OneOf(const ControlLine& line) {
    return Choose(Words, line.Argument, Caller.*Setting);
}

// Accepts the keyword without touching Caller. Without their rows below, these lines would go to
// the hook.
bool NoEffect(const ControlLine&) { return true; }

using Effect = bool (*)(const ControlLine&);

// COMPORT and FORCECOM set the same member, so the later line in the file decides.
constexpr std::pair<std::string_view, Effect> Keywords[] = {
    {"SYSOPFIRST", Text<&TCallerInfo::SysopFirstName, MaxNameLength>},
    {"SYSOPLAST", Text<&TCallerInfo::SysopLastName, MaxNameLength>},
    {"BBSNAME", Text<&TCallerInfo::BbsName, MaxBbsNameLength>},
    {"BBSTYPE", OneOf<&TCallerInfo::BbsType, BbsTypeWords>},
    {"STATUS", OneOf<&TCallerInfo::StatusLineOn, StatusWords>},
    {"STATFORE", Number<&TCallerInfo::StatusForeground>},
    {"STATBACK", Number<&TCallerInfo::StatusBackground>},
    {"MAXTIME", Number<&TCallerInfo::MaxTimeLimit>},
    {"COMPORT", Number<&TCallerInfo::ComPort>},
    {"FORCECOM", Number<&TCallerInfo::ComPort>},
    {"LOCKBAUD", Number<&TCallerInfo::LockedBaud>},
    {"COLOR1", Flag<&TCallerInfo::UseColorOne>},
    {"NOSHUTDOWN", Flag<&TCallerInfo::NoShutdown>},
    {"NODIRECT", NoEffect},
    {"COLOR", NoEffect},
    {"MONO", NoEffect},
    {"FOSSIL", NoEffect},
    {"OLDINTERNAL", NoEffect},
    {"INTERNAL", NoEffect},
    {"43LINE", NoEffect},
    {"SOUNDBLASTER", NoEffect},
    {"SBINT", NoEffect},
    {"SBADDR", NoEffect},
    {"TIMESLICE", NoEffect},
};

/// Nothing for an empty line or a comment.
std::optional<ControlLine> SplitControlLine(std::string_view text) {
    const std::vector<std::string_view> words = SplitWords(text);
    // A semicolon counts only among the first two characters. Further on it is plain text, so
    // "SYSOPFIRST Ann ; x" gives the Rest "Ann ; x".
    if (words.empty() || Contains(text.substr(0, 2), ";")) return {};
    const std::string_view argument = words.size() > 1 ? words[1] : "";
    return ControlLine{UpperCase(words[0]), UpperCase(argument), std::string(argument),
                       Trim(TrimLeft(text).substr(words[0].size()))};
}

}  // namespace

void ReadControlFile(std::string_view name, const ControlKeywordHook& hook) {
    const std::optional<std::string> content = os::TryReadFile(name);
    if (!content) FatalDoorError("Configuration file, " + std::string(name) + ", is missing!");
    for (const std::string& text : SplitLines(*content)) {
        const std::optional<ControlLine> line = SplitControlLine(text);
        if (!line) continue;
        // The pointer is set only when the keyword is found, so the null value is never called.
        if (Effect effect = nullptr; !Choose(Keywords, line->Keyword, effect)) {
            if (hook) hook(*line);
        } else if (!effect(*line)) {
            FatalDoorError("Invalid parameter in control file " + std::string(name) + ": " + text);
        }
    }
}

void ReadDoorCommandLine(const CommandLine& arguments, TCallerInfo& caller) {
    constexpr std::string_view HandleSwitch = "/SERHAND";
    for (const std::string& written : arguments) {
        const std::string argument = UpperCase(written);
        // Anything this short ends here, so the tests below can look at argument[2], and a bare /P
        // does not clear the path.
        if (argument.size() <= 2) {
            Choose(LogonSwitches, argument, caller.BbsType);
        } else if (argument.starts_with(HandleSwitch)) {
            // A handle that is no number must not pass for the standard streams.
            const auto handle = ParseInteger(argument.substr(HandleSwitch.size()));
            // -1 also replaces a number too large for int, which a plain cast could turn into some
            // other handle.
            caller.InheritedComHandle =
                handle && std::in_range<int>(*handle) ? static_cast<int>(*handle) : -1;
        } else if (argument.starts_with("/N") && IsDigit(argument[2])) {
            // The digit tells /N2 from switches such as /NOVESA, and below /B38400 from /BASE220.
            caller.NodeNumber = BoundedNumberIn(argument.substr(2));
        } else if (argument.starts_with("/B") && IsDigit(argument[2])) {
            caller.LockedBaud = BoundedNumberIn(argument.substr(2));
        } else if (argument.starts_with("/P")) {
            // Taken from the switch as written, since upper case would spoil a path where case
            // matters.
            const std::string path = written.substr(2);
            // Closed by the separator that the path uses, so that the information screen shows it as written.
            const char separator = path.find('/') != std::string::npos ? '/' : '\\';
            caller.DropFilePath = path.ends_with('\\') || path.ends_with('/') ? path : path + separator;
        }
    }
}
