#include "compiler/data_set.h"

#include "common/records/script_header.h"
#include "common/strings.h"
#include "compiler/screen.h"
#include "storage/data_tables.h"

namespace compiler {
namespace {

constexpr std::string_view ScriptFileName = "KETH.OUT";

constexpr struct {
    std::string_view Name;
    TextRange TWorldRecord::*Range;
} TextFiles[] = {
    {"LAPHELP.TXT", &TWorldRecord::LaphelpText},   {"TROYINFO.TXT", &TWorldRecord::TroyinfoText},
    {"TRELLNOT.TXT", &TWorldRecord::TrellnotText}, {"HISTORY.TXT", &TWorldRecord::HistoryText},
    {"SPWEAP.TXT", &TWorldRecord::SpweapText},     {"WEAPSMTH.TXT", &TWorldRecord::WeapsmthText},
};

void ReadTerrainTable(DataSet& set) {
    ShowLoading("terrain data", TerrainFileName);
    const std::string bytes = os::ReadFile(TerrainFileName);
    if (bytes.size() != sizeof set.Terrain) StopBelowProgress("Terrain.bin is confused.", TerrainFileName);
    set.Terrain = RecordFrom<TTerrainTable>(bytes);
}

void ReadDeviceTable(DataSet& set) {
    ShowLoading("device data", DevicesFileName);
    const TableStatus status = ReadDeviceFile(DevicesFileName, set.Devices, MissingDevices::AreDeviceZero);
    if (status != TableStatus::Ok) FatalStop(DeviceFileError(DevicesFileName, status), DevicesFileName);
}

/// A closing tilde guards the blanks before it from text editors.
void AddFixedStrings(DataSet& set) {
    if (!os::FileExists(StringsFileName)) StopBelowProgress("STRINGS.TXT does not exist!", StringsFileName);
    for (Source source("strings", StringsFileName); source.Next();) {
        std::string text = Cut(source.Line(), MaxStringsLine);
        if (text.ends_with('~')) text.pop_back();
        set.Texts.AddString(text, source);
    }
}

void AddTextFile(DataSet& set, std::string_view name, TextRange& range) {
    Source source("strings", name);
    range = set.Texts.ReadTextRange(source);
}

TKethCodeHeader CheckedScriptHeader(std::string_view script) {
    const auto header = RecordFrom<TKethCodeHeader>(script);
    if (header.HeaderSize < sizeof header || header.CompilerVersion < 1) {
        FatalStop(
            "KETH file KETH.OUT was compiled with an old version of the KEHT compiler\n"
            "(KECOMP.EXE). Please locate a KETH.OUT file compiled by a newer KETH compiled.",
            ScriptFileName);
    }
    const std::int64_t start = header.StringSectionOffset, length = header.StringSectionLength;
    if (start < std::ssize(BytesOf(header)) || length < 0 || start + length > std::ssize(script))
        FatalStop("The string section of KETH.OUT does not lie within the file.", ScriptFileName);
    return header;
}

void AddKethStrings(DataSet& set) {
    ShowLoading("strings", "KETH.IN");
    const std::string script = os::ReadFile(ScriptFileName);
    const TKethCodeHeader header = CheckedScriptHeader(script);
    set.KethCode = script.substr(0, header.StringSectionOffset);
    set.World.FirstKethText = set.Texts.NextTextNumber();

    std::string section = script.substr(header.StringSectionOffset, header.StringSectionLength);
    std::erase(section, '\r');
    auto strings = Split(section, '\n');
    if (strings.back().empty()) strings.pop_back();
    for (const std::string_view text : strings) set.Texts.AddKethString(text, ScriptFileName);
}

}  // namespace

void CompileSources(DataSet& set) {
    ReadTerrainTable(set);
    ReadDeviceTable(set);
    AddFixedStrings(set);
    CompileDataSet(set);
    CheckSourceLists(set);
    CompileMenus(set);
    CompileEvents(set);
    CopyNpcForts(set);
    CompileMonsters(set);
    CompileTalk(set);
    CompileCombat(set);
    for (const auto& file : TextFiles) AddTextFile(set, file.Name, set.World.*file.Range);
    CompilePuritron(set);
    AddKethStrings(set);
    ShowProgress(IntToStr(set.Texts.LastTextNumber()) + " Total strings found.");
    set.Texts.ShowStatus();
    set.TextPart.emplace_back(section::Done);
}

int RequireTerrain(const DataSet& set, std::string_view name, const Source& source) {
    const int terrain = FindTerrainByName(set.Terrain, name);
    if (terrain == 0) source.FailBelowProgress("Terrain restriction failure: " + Quoted(name));
    return terrain;
}

}  // namespace compiler
