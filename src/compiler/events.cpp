// GENOBJ.TXT: the event rules. Their texts go into the pool, and the rules, with numbers in place of names,
// into the text part. A keyword counts wherever it stands in a line.
#include "common/strings.h"
#include "compiler/data_set.h"
#include "storage/data_tables.h"

namespace compiler {
namespace {

enum class Kind { Verbatim, TextRule, DeviceRule, TerrainCondition };

struct EventKeyword {
    std::string_view Keyword;
    Kind Is = Kind::Verbatim;
};

/// The first that a line contains decides.
constexpr EventKeyword EventKeywords[] = {
    {"TAG "},
    {"HEADER", Kind::TextRule},
    {"RANDOM", Kind::TextRule},
    {"FOOTER", Kind::TextRule},
    {"CONVERT ", Kind::DeviceRule},
    {"ADDITEM ", Kind::DeviceRule},
    {"REPLICATE", Kind::TextRule},
    {"FAIL", Kind::TextRule},
    {"IFTERRAIN ", Kind::TerrainCondition},
    {"IFNTERRAIN ", Kind::TerrainCondition},
    // clang-format off
    {"IFPURITRON "}, {"IFNPURITRON "}, {"IFQUEST "}, {"IFNQUEST "}, {"DOSPECIAL "}, {"DOQUEST "},
    {"IFLEVEL "}, {"IFNLEVEL "}, {"IFEXPER "}, {"IFNEXPER "}, {"IFMINDIST "}, {"IFMAXDIST "},
    {"IFTESTX "}, {"IFTESTY "}, {"IFTESTZ "}, {"IFNTESTX "}, {"IFNTESTY "}, {"IFNTESTZ "},
    // clang-format on
};

const EventKeyword* KeywordIn(std::string_view line) {
    for (const EventKeyword& entry : EventKeywords) {
        if (Contains(line, entry.Keyword) && (entry.Is != Kind::DeviceRule || Contains(line, ">")))
            return &entry;
    }
    return nullptr;
}

class EventCompiler {
public:
    explicit EventCompiler(DataSet& set) : set_(set), firstText_(set.Texts.NextTextNumber()) {}

    void Run() {
        set_.TextPart.emplace_back(section::GenObj);
        while (source_.NextStatement()) {
            std::string line = source_.Line();
            if (line.find('~') == line.size() - 1) line.pop_back();
            if (const EventKeyword* keyword = KeywordIn(line)) {
                ReadStatement(*keyword, line);
            } else {
                set_.Texts.AddString(line + "|", source_);
            }
        }
        FlushEventBlock();
        set_.TextPart.emplace_back(section::End);
    }

private:
    void ReadStatement(const EventKeyword& entry, const std::string& line) {
        FlushEventBlock();
        const std::string keyword(entry.Keyword), rest = line.substr(keyword.size());
        switch (entry.Is) {
            case Kind::Verbatim: set_.TextPart.push_back(line); break;
            case Kind::TextRule: pendingRule_ = keyword + " "; break;
            case Kind::DeviceRule: pendingRule_ = keyword + DeviceNumbers(rest, line); break;
            case Kind::TerrainCondition:
                set_.TextPart.push_back(keyword + IntToStr(RequireTerrain(set_, rest, source_)));
                break;
        }
    }

    /// "SOURCE >TARGET" gives "3/4/". The character before the arrow is taken for a blank.
    std::string DeviceNumbers(std::string_view names, std::string_view line) const {
        const std::size_t arrow = names.find('>');
        const int from = FindDeviceByName(set_.Devices, Cut(names, static_cast<int>(arrow) - 1));
        const int to = FindDeviceByName(set_.Devices, names.substr(arrow + 1));
        if (from == 0 || to == 0) source_.FailBelowProgress("Unresolved device reference: " + Quoted(line));
        return IntToStr(from) + "/" + IntToStr(to) + "/";
    }

    /// A rule covers all the texts since the rule before it.
    void FlushEventBlock() {
        if (pendingRule_.empty()) return;
        const int last = set_.Texts.LastTextNumber();
        set_.TextPart.push_back(pendingRule_ + IntToStr(firstText_) + "/" +
                                IntToStr(last < firstText_ ? 0 : last));
        firstText_ = last + 1;
        pendingRule_.clear();
    }

    DataSet& set_;
    Source source_{"strings", "GENOBJ.TXT"};
    std::string pendingRule_;  // its line, up to the text numbers
    int firstText_;
};

}  // namespace

void CompileEvents(DataSet& set) { EventCompiler(set).Run(); }

}  // namespace compiler
