// DATASET.TXT: the world as a whole, its levels and pylon types, and the names of the other sources.
#include "common/strings.h"
#include "compiler/data_set.h"
#include "compiler/screen.h"
#include "storage/data_tables.h"

namespace compiler {
namespace {

constexpr std::size_t MaxListedFiles = 50;
// In characters. Longer values from DATASET.TXT are cut when they are stored in info_.
constexpr int MaxInfoLength = 100;

// A keyword and the text its line holds when DATASET.TXT does not name it.
struct InfoKey {
    std::string_view Keyword, Default;
};

/// The lines of the &&&MISC section. A keyword has no blank, so no source can name the first.
constexpr InfoKey InfoKeys[] = {
    {" ", "(unused)"},
    {"NAME", "Unnamed Data Set"},
    {"AUTHOR", "No Author Specified"},
    {"SDSTART", "0"},
    {"SDEND", "0"},
    {"PROD1", "Minerals"},
    {"PROD2", "Fuel"},
    {"PROD3", "Herbs"},
    {"EGAFORTBAD", "FORTBAD"},
    {"EGATAVERN", "TAVERN"},
    {"EGABARTALK", "TAVERN"},
    {"EGATADSU", "TADSU"},
    {"EGATELE1", "TELE_P1"},
    {"EGATELE2", "TELE_P2"},
    {"EGAFORTATCK", "FORTATCK"},
    {"EGAFORTMM1", "FORTMM1"},
    {"EGAFORTRET", "FORTRET"},
    {"EGASURR", "SURR"},
    {"HISSTR", "his"},
    {"HERSTR", "her"},
    {"ITSSTR", "its"},
    {"HESTR", "he"},
    {"SHESTR", "she"},
    {"ITSTR", "it"},
    {"MHIMSTR", "him"},
    {"FHIMSTR", "her"},
    {"IHIMSTR", "it"},
    {"OBSTART", "0"},
    {"OBEND", "0"},
    {"KELPREWARD", "10000"},
    {"EMWARPMINE", "80"},
    {"EGAMALE", "DUDE"},
    {"EGAFEMALE", "HEROINNE"},
    {"EGAOTHER", "DUDE"},
    {"MONEYBAG", "MONEY BAG"},
};
// The lines are written without their keywords, so a line's place is all that tells its meaning.
// The check notices a key added or dropped, which would shift the lines behind it, but not two
// keys that changed places.
static_assert(std::size(InfoKeys) == 35);

// Pointers to members let one table serve both ReadTopLevel, which fills the lists, and
// CheckSourceLists, which tests them.
constexpr struct {
    std::string_view Keyword;
    std::vector<std::string> DataSet::*Files;
} SourceLists[] = {
    {"MONSTER", &DataSet::MonsterFiles}, {"COMBAT", &DataSet::CombatFiles}, {"TALK", &DataSet::TalkFiles}};

constexpr FlagKeyword LevelFlags[] = {
    {"CHECKRAISE", level_flag::CheckRaise}, {"NOMONSTER", level_flag::NoMonster},
    {"NOPVP", level_flag::NoPvp},           {"NOFORT", level_flag::NoFort},
    {"NOMINE", level_flag::NoMine},         {"TROYQUEST", level_flag::TroyQuest},
    {"HUNGER", level_flag::Hunger},
};

constexpr FlagKeyword PylonFlags[] = {{"KEYMUNCH", pylon_flag::KeyMunch},
                                      {"SUGGEST", pylon_flag::Suggest},
                                      {"TCODE", pylon_flag::TCode},
                                      {"RENTCHECK", pylon_flag::RentCheck}};

/// Each is written out between <Keyword>TEXT and END<Keyword>TEXT, or copied by <Keyword>DUPE.
constexpr struct {
    std::string_view Keyword;
    TextRange TPylonType::*Range;
} PylonTexts[] = {{"BOGUS", &TPylonType::BogusText},
                  {"INTRO", &TPylonType::IntroText},
                  {"NOKEY", &TPylonType::NoKeyText},
                  {"TPORT", &TPylonType::TportText}};

// Run reads the statements at the top level, and a MAP or PYLONTYPE statement starts a loop of its
// own that takes its block from the same source_. Values for the &&&MISC section gather in info_
// and go to TextPart at the very end.
class WorldCompiler {
public:
    explicit WorldCompiler(DataSet& set) : set_(set) {
        // Gives info_ one line for each key before anything is read. Info relies on that, and a
        // statement then merely replaces a default.
        for (const InfoKey& key : InfoKeys) info_.emplace_back(key.Default);
    }

    void Run() {
        while (const auto statement = NextStatement()) ReadTopLevel(*statement);
        // This waits for the end of the file because an OBJECT statement may stand anywhere in it.
        // Both this call and ResolveMoneyBag change lines of info_, so they must come before the
        // copy into TextPart.
        ReadObjectives();
        ResolveMoneyBag();
        set_.TextPart.emplace_back(section::Misc);
        set_.TextPart.insert(set_.TextPart.end(), info_.begin(), info_.end());
        set_.TextPart.emplace_back(section::End);
    }

private:
    std::optional<Statement> NextStatement() {
        while (source_.Next()) {
            if (const std::string line = Trim(source_.Line()); !IsComment(line)) return Statement(line);
        }
        return {};
    }

    /// Nothing at the end of the block.
    std::optional<Statement> NextStatementBefore(std::string_view closingKeyword) {
        // The closing line is used up here, so the caller's next statement is the one behind the
        // block. The end of the file closes a block as well.
        auto statement = NextStatement();
        return statement && statement->Keyword != closingKeyword ? statement : std::nullopt;
    }

    // The key's distance from the start of InfoKeys is its place in info_, 1 for "NAME". The
    // keyword must be in the table, since FindKeyword gives null for others and the subtraction
    // would then mean nothing.
    std::string& Info(std::string_view keyword) { return info_[FindKeyword(InfoKeys, keyword) - InfoKeys]; }
    int AddString(std::string_view text) { return set_.Texts.AddString(text, source_); }

    /// The statement's number, which must be one of the table's.
    int EntryOf(const auto& table, const Statement& statement) const {
        // The callers use the result as an index without another check, so the number has to be
        // tested here.
        const int number = NumberIn(statement.Value);
        if (!table.Has(number))
            source_.Fail(statement.Keyword + " entry " + IntToStr(number) + " out of bounds");
        return number;
    }

    void ReadTopLevel(const Statement& statement) {
        const auto& [keyword, rawValue, value] = statement;
        if (keyword == "SETDESC") return AddDescription(rawValue);
        if (keyword == "MAP") return ReadLevel(EntryOf(set_.World.Levels, statement));
        if (keyword == "PYLONTYPE") return ReadPylonType(EntryOf(set_.World.PylonTypes, statement));
        if (keyword == "OUTPUT") set_.OutputName = value;
        if (keyword == "OBJECT") objectivesFile_ = value;
        // Reached by the keywords that did not return above. One that fits no table is passed over
        // at this level, whereas the MAP and PYLONTYPE blocks report it as unknown.
        if (FindKeyword(InfoKeys, keyword)) Info(keyword) = Cut(value, MaxInfoLength);
        if (const auto* list = FindKeyword(SourceLists, keyword)) {
            // The limit holds for each list by itself, and names beyond the fiftieth are not
            // taken.
            if ((set_.*list->Files).size() < MaxListedFiles) (set_.*list->Files).push_back(value);
        }
    }

    void AddDescription(const std::string& line) {
        if (!described_) {
            Info("SDSTART") = IntToStr(AddString("World Name: " + Info("NAME") + "|"));
            AddString("World Author: " + Info("AUTHOR") + "|");
            AddString("|");
            described_ = true;
        }
        // Moves on with each SETDESC. The description is everything from SDSTART to SDEND, so a
        // statement that adds other texts, such as a pylon's NAME, must not stand between its
        // lines.
        Info("SDEND") = IntToStr(AddString(line + "|"));
    }

    void ReadLevel(int number) {
        TLevelRecord& level = set_.World.Levels[number];
        // These two defaults are set before the block is read, so that its own statements can
        // replace them. A second block for the same number sets them again but keeps the other
        // fields of the first.
        level.ModMusic = "WITCHING";
        level.DangerMult = 100;
        int rentLevels = 0;
        while (const auto statement = NextStatementBefore("ENDMAP")) {
            if (statement->Keyword == "NAME") {
                set_.MapFiles[number] = statement->Value;
                // Within the block NAME alone does this. Without it the level stays as it was,
                // whatever else is set.
                level.Defined = true;
            } else if (statement->Keyword == "RENTLEVEL") {
                // The slots are filled in the order of the statements, from 1 up.
                SetRentLevel(level, ++rentLevels, statement->Value);
            } else {
                SetLevelField(level, *statement);
            }
        }
    }

    void SetLevelField(TLevelRecord& level, const Statement& statement) const {
        const std::string& keyword = statement.Keyword;
        // Worked out before the keyword is known, so NumberIn also meets values that are no
        // numbers, such as the name behind MODMUSIC. Those branches leave the result unused.
        const int number = NumberIn(statement.Value);
        // clang-format off
        if (const auto* flag = FindKeyword(LevelFlags, keyword)) level.LevelFlags |= flag->Flag;
        else if (keyword == "XSIZE") level.XSize = MapSize(statement);
        else if (keyword == "YSIZE") level.YSize = MapSize(statement);
        else if (keyword == "SCAVODDS") level.ScavOdds = number;
        else if (keyword == "DANGERMULT") level.DangerMult = number;
        else if (keyword == "MINDANGER") level.MinDanger = number;
        else if (keyword == "MINMINEDIST") level.MinMineDist = number;
        else if (keyword == "MINPROXDIST") level.MinProxDist = number;
        else if (keyword == "MODMUSIC") level.ModMusic = UpperCase(statement.Value);
        else source_.Fail("Unknown keyword " + Quoted(keyword) + " in map definition");
        // clang-format on
    }

    int MapSize(const Statement& statement) const {
        const int size = NumberIn(statement.Value);
        // Both 0 and MaxMapSize itself are accepted.
        if (size < 0 || size > MaxMapSize)
            source_.Fail(statement.Keyword + " " + IntToStr(size) + " out of bounds");
        return size;
    }

    void SetRentLevel(TLevelRecord& level, int slot, std::string_view value) const {
        if (!Contains(value, " ")) source_.Fail("Malformed rentlevel statement");
        if (!level.RentLevels.Has(slot)) source_.Fail("Too many rent levels in map definition");
        // Splits the two numbers as if they were a keyword and its value: "5 200" is stored as {5,
        // 200}. Without the blank there would be no second number, hence the check above.
        const Statement pair(value);
        level.RentLevels[slot] = {NumberIn(pair.Keyword), NumberIn(pair.Value)};
    }

    void ReadPylonType(int number) {
        TPylonType& pylon = set_.World.PylonTypes[number];
        while (const auto statement = NextStatementBefore("ENDPYLON")) {
            // The text forms are tried first, because they are found by the start of the keyword.
            // What SetPylonText turns down is looked up as a whole word.
            if (!SetPylonText(pylon, *statement)) SetPylonField(pylon, *statement);
        }
    }

    bool SetPylonText(TPylonType& pylon, const Statement& statement) {
        const auto* text = FindPrefix(PylonTexts, statement.Keyword);
        if (!text) return false;
        // What is left of the keyword decides the form: "INTRODUPE" leaves "DUPE". "INTROX" leaves
        // "X", so the result is false and SetPylonField reports the keyword as unknown.
        const std::string form = statement.Keyword.substr(text->Keyword.size());
        const auto& types = set_.World.PylonTypes;
        if (form == "TEXT") pylon.*text->Range = set_.Texts.ReadTextRange(source_, "END" + statement.Keyword);
        // Copies the numbers of the range, not the texts. It takes them as they are now, so the
        // other type's text must come earlier in the file.
        if (form == "DUPE") pylon.*text->Range = types[EntryOf(types, statement)].*text->Range;
        return form == "TEXT" || form == "DUPE";
    }

    void SetPylonField(TPylonType& pylon, const Statement& statement) {
        const std::string &keyword = statement.Keyword, &value = statement.Value;
        // clang-format off
        if (const auto* flag = FindKeyword(PylonFlags, keyword)) pylon.PylonFlags |= flag->Flag;
        else if (keyword == "NAME") pylon.NameText = AddString(value);
        else if (keyword == "YESNOPROMPT") pylon.YesNoPromptText = AddString(value);
        else if (keyword == "KEY") pylon.KeyDevice = KeyDevice(value);
        else if (keyword == "COLORS") AddColors(pylon, value);
        else if (keyword == "TAG") pylon.Tag = NumberIn(value);
        else if (keyword == "SPECIAL") pylon.Special = NumberIn(value);
        else if (keyword == "NUMPRESS") pylon.NumPress = NumberIn(value);
        else if (keyword == "PIC") pylon.Pic = value;
        else if (keyword == "ANIMPIC") pylon.AnimPic = UpperCase(value);
        else if (keyword == "MODMUSIC") pylon.PylonMusic = UpperCase(value);
        else source_.Fail("Unknown keyword " + Quoted(keyword) + " in pylon definition");
        // clang-format on
    }

    int KeyDevice(std::string_view name) const {
        const int device = FindDeviceByName(set_.Devices, name);
        // FindDeviceByName gives 0 for a name it does not know, so 0 can never stand for a key
        // here.
        if (device == 0) source_.Fail("Unresolved device reference: " + Quoted(name));
        return device;
    }

    void AddColors(TPylonType& pylon, std::string_view words) {
        for (const std::string_view word : SplitWords(words)) {
            // Words beyond the table's size are dropped. A further COLORS statement goes on behind
            // the words of the one before.
            if (pylon.ColorCount == pylon.ColorText.Count) return;
            // Raised before it serves as an index, so it is at once the number of colours and the
            // last slot in use.
            ++pylon.ColorCount;
            pylon.ColorText[pylon.ColorCount] = AddString(word);
            // The key is the word's first letter: "RED BLUE" gives 'R' and 'B'.
            pylon.ColorKey[pylon.ColorCount] = word.front();
        }
    }

    void ReadObjectives() {
        // DATASET.TXT is blamed, as the file's name comes from there or from the default.
        if (!os::FileExists(objectivesFile_))
            FatalStop(objectivesFile_ + " does not exist.", DataSetFileName);
        Source objectives("game objectives", objectivesFile_);
        // Without a terminator the whole file becomes one range.
        const TextRange range = set_.Texts.ReadTextRange(objectives);
        Info("OBSTART") = IntToStr(range.First);
        Info("OBEND") = IntToStr(range.Last);
    }

    void ResolveMoneyBag() {
        std::string& bag = Info("MONEYBAG");
        const int device = FindDeviceByName(set_.Devices, bag);
        if (device == 0) FatalStop("Unable to find money bag device " + Quoted(bag) + ".", DataSetFileName);
        // bag refers to the line in info_, so the device's name is replaced there by its number.
        // With no MONEYBAG statement the default name is looked up, and the data set then needs a
        // device called that.
        bag = IntToStr(device);
    }

    DataSet& set_;
    Source source_{"data set information", DataSetFileName};
    std::vector<std::string> info_;  // parallel to InfoKeys
    std::string objectivesFile_ = "OBJECT.TXT";
    bool described_ = false;
};

}  // namespace

// Devices must be in the set by now, as KEY and MONEYBAG look them up by name. CompileTalk has to
// come later, since its file list is filled here.
void CompileDataSet(DataSet& set) { WorldCompiler(set).Run(); }

void CheckSourceLists(const DataSet& set) {
    for (const auto& [keyword, files] : SourceLists) {
        if (!(set.*files).empty()) continue;
        FatalStop(
            "There are no " + std::string(keyword) + " files specified in " + std::string(DataSetFileName),
            DataSetFileName);
    }
    // A second pass, so that an empty list is reported before a missing file of another list.
    for (const auto& list : SourceLists) {
        for (const std::string& name : set.*list.Files) {
            if (!os::FileExists(name)) FatalStop(name + " does not exist.", DataSetFileName);
        }
    }
}

}  // namespace compiler
