// MENU.TXT: each menu's texts, pictures, flags and keys.
#include <map>

#include "common/strings.h"
#include "compiler/data_set.h"

namespace compiler {
namespace {

constexpr std::size_t MaxCachedLabels = 100, MaxCachedLabelLength = 20;
constexpr int ShowMenuAction = 3;

constexpr FlagKeyword MenuFlags[] = {
    {"ONCE", menu_flag::Once},
    {"TRADEMANAGE", menu_flag::TradeManage},
    {"BASEFLAG", menu_flag::BaseFlag},
    {"BASEPIC", menu_flag::BasePic},
    {"BASEFIXOWNER", menu_flag::BaseFixOwner},
    {"TRADEREPORT", menu_flag::TradeReport},
    {"SETPURACTIVE", menu_flag::SetPurActive},
    {"TROYQUEST", menu_flag::TroyQuest},
    {"WASTEFLAG", menu_flag::WasteFlag},
    {"WHIRLKEY", menu_flag::WhirlKey},
    {"STORE", menu_flag::Store},
};

// Keeps one menu open in menu_ while its lines are read. MENU and DUPEMENU first store the menu
// before them; Run stores the last one, as no further statement does it.
class MenuCompiler {
public:
    explicit MenuCompiler(DataSet& set) : set_(set) {}

    void Run() {
        while (source_.Next()) {
            if (const std::string line = Trim(source_.Line()); !IsComment(line)) ReadLine(line);
        }
        WriteMenu();
    }

private:
    void ReadLine(const std::string& line) {
        // Values are tried before flags because a flag matches the beginning of a line: "STORENUM
        // 4" has to be taken here, or its first letters would pass for STORE.
        if (Contains(line, " ") && ReadValue(Statement(line))) return;
        const auto* flag = FindPrefix(MenuFlags, UpperCase(line));
        if (!flag) source_.Fail("unknown parameter in menu file: " + line);
        menu_.MenuFlags |= flag->Flag;
    }

    // DEF stores its option twice, under its own key by AddOption and as a copy under Enter. False
    // sends the line on to the flags.
    bool ReadValue(const Statement& statement) {
        const auto& [keyword, rawValue, value] = statement;
        // clang-format off
        if (keyword == "MENU") StartMenu(value);
        else if (keyword == "DUPEMENU") DuplicateMenu(value);
        else if (keyword == "NAME") menu_.MenuNameText = set_.Texts.AddString(rawValue, source_);
        else if (keyword == "MODMUSIC") menu_.ModMusic = UpperCase(value);
        else if (keyword == "ANSI") menu_.AnsiPic = UpperCase(value);
        else if (keyword == "EGAPIC") menu_.EgaPic = UpperCase(value);
        else if (keyword == "SPQUEST") menu_.SpQuest = NumberIn(value);
        else if (keyword == "SELLPERCENT") menu_.SellPercent = NumberIn(value);
        else if (keyword == "STORENUM") menu_.StoreNum = NumberIn(value);
        else if (keyword == "PROMPT") AddTextToRange(value, menu_.PromptText);
        else if (keyword == "BUYPROMPT") AddTextToRange(value, menu_.BuyPromptText);
        else if (keyword == "INTRO") AddTextToRange(value, menu_.IntroText);
        else if (keyword == "OPT") AddOption(value);
        else if (keyword == "DEF") menu_.Keys['\r'] = AddOption(value);
        else return false;
        // clang-format on
        return true;
    }

    void StartMenu(std::string_view number) {
        WriteMenu();
        menu_ = {};
        number_ = NumberIn(number);
        if (number_ < 1 || number_ > MaxMenuNumber) source_.Fail("menu number out of range");
    }

    void DuplicateMenu(std::string_view value) {
        const Statement numbers(value);
        // "DUPEMENU 12 5" opens menu 12 as a copy of menu 5. StartMenu stores the menu that was
        // open, so that one can already be the original.
        StartMenu(numbers.Keyword);
        if (numbers.Value.empty()) source_.Fail("malformed dupemenu statement");
        const int original = NumberIn(numbers.Value);
        if (original < 1 || original > std::ssize(set_.Menus)) source_.Fail("dupemenu number out of range");
        menu_ = set_.Menus[original - 1];
    }

    /// A range has no gaps, so a line that does not follow on the last one starts it anew.
    void AddTextToRange(std::string_view text, TextRange& range) {
        // With a range of 10 to 12 and 12 the latest text, the next text makes it 10 to 13. Had an
        // option label become text 13 meanwhile, the new text would be 14 and the range 14 to 14.
        if (range.Last != set_.Texts.LastTextNumber()) range.First = 0;
        set_.Texts.Extend(range, text, source_);
    }

    /// "key action label"
    TMenuKey AddOption(std::string_view value) {
        // ReadLine passes trimmed lines with a blank inside, so the value has a first character.
        // "B 12 Buy" gives key B, action 12 and the label "Buy".
        const unsigned char key = value.front();
        const Statement action(Statement(value).Value);
        if (!menu_.Keys.Has(key) || action.Value.empty()) source_.Fail("malformed OPT statement");
        return menu_.Keys[key] = {MenuLabelText(action.Value), NumberIn(action.Keyword)};
    }

    int MenuLabelText(const std::string& label) {
        if (const auto known = labels_.find(label); known != labels_.end()) return known->second;
        const int text = set_.Texts.AddString(label, source_);
        // Labels beyond these limits are still added, but each later use of them makes another
        // text.
        if (labels_.size() < MaxCachedLabels && label.size() <= MaxCachedLabelLength) labels_[label] = text;
        return text;
    }

    void WriteMenu() {
        if (number_ == 0) return;
        // Action 0 marks a key without an option, so a menu that defines ? itself keeps its own.
        if (!menu_.AnsiPic.empty() && menu_.Keys['?'].Action == 0)
            menu_.Keys['?'] = {MenuLabelText("&FShow Menu|"), ShowMenuAction};
        // Menus may come in any order: storing number 7 into a list of 4 leaves 5 and 6 as blank
        // records until they are read.
        if (std::ssize(set_.Menus) < number_) set_.Menus.resize(number_);
        set_.Menus[number_ - 1] = menu_;
    }

    DataSet& set_;
    Source source_{"menu definitions", "MENU.TXT"};
    TMenuRecord menu_;
    int number_ = 0;  // 0: no menu is open
    std::map<std::string, int> labels_;
};

}  // namespace

void CompileMenus(DataSet& set) { MenuCompiler(set).Run(); }

}  // namespace compiler
