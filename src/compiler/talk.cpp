// The talk files: people, and their answers to keywords. A line's first character tells what it is.
#include "common/strings.h"
#include "compiler/data_set.h"
#include "storage/data_tables.h"

namespace compiler {
namespace {

// An entry stays open in entry_ while the lines behind it add texts and a special code. A new
// person, a different keyword or the end of the last file stores it.
class TalkCompiler {
public:
    explicit TalkCompiler(DataSet& set) : set_(set) {}

    void Run() {
        for (const std::string& name : set_.TalkFiles) {
            source_.emplace("talk data", name);
            while (source_->NextStatement()) ReadLine(source_->Line());
        }
        WriteEntry();
    }

private:
    void ReadLine(const std::string& line) {
        // The line must hold at least one character, as substr(1) and front() both need it.
        const std::string_view rest = std::string_view(line).substr(1);
        switch (line.front()) {
            case ':': return StartPerson(NumberIn(rest));
            case '#': return NamePerson(rest);
            case '!': return Answer("_INTRO", rest);
            case '-': return Answer("_DUNNO", rest);
            case '@': return Answer("_GOODBYE", rest);
            case '*': return StartTalkEntry(UpperCase(rest));
            case '+': return AddTalkText(rest);
            case '%': return SetTalkSpecial(UpperCase(Trim(rest)));
            default: source_->Fail("malformed talk parameter: " + line);
        }
    }

    void StartPerson(int tag) {
        // The open entry still belongs to the person before, so it has to be stored before the
        // table's size is taken. With 12 entries stored and one open, FirstEntry becomes 13.
        WriteEntry();
        set_.TalkIndex.push_back({.PersonTag = tag, .FirstEntry = set_.TalkEntries.size()});
    }

    TTalkIndex& Person() {
        if (set_.TalkIndex.empty()) source_->Fail("Tag is undefined at talk entry: " + source_->Line());
        return set_.TalkIndex.back();
    }

    /// "TAV3 Name", or the name alone.
    void NamePerson(std::string_view text) {
        if (text.starts_with("TAV") && text.size() > 3 && IsDigit(text[3])) {
            text.remove_prefix(3);
            // The digit was checked above, so there is a number to take: "TAV3 Name" gives 3,
            // while "TAVISH" stays a plain name.
            const int tavern = *TakeNumber(text);
            // Before the first person there is no record to hold it.
            if (!set_.TalkIndex.empty()) set_.TalkIndex.back().Tavern = tavern;
        }
        if (text.empty()) return;
        Answer("_NAME", text);
        // Answer has just added the name as the pool's newest text. No other text may be added
        // between the two calls.
        Person().PersonNameText = set_.Texts.LastTextNumber();
    }

    void Answer(std::string_view keyword, std::string_view text) {
        StartTalkEntry(keyword);
        AddTalkText(text);
    }

    void StartTalkEntry(std::string_view keyword) {
        TTalkIndex& person = Person();
        if (keyword.empty()) source_->Fail("Nil keyword on talk entry: " + source_->Line());
        // The same keyword again goes on with the open entry, so two '!' lines in a row make one
        // longer _INTRO.
        if (entry_.Keyword == keyword) return;
        WriteEntry();
        entry_.Keyword = keyword;
        // Counted when the entry is opened, so the count runs one ahead of TalkEntries until
        // WriteEntry stores it.
        ++person.EntryCount;
    }

    void WriteEntry() {
        if (!entry_.Keyword.empty()) set_.TalkEntries.push_back(entry_);
        // The empty keyword marks the entry as closed, and the cleared SpecialKind lets the next
        // entry have a code of its own.
        entry_ = {};
    }

    void AddTalkText(std::string_view text) {
        if (text.starts_with('^')) {
            // A range knows just its first and last text, so an entry's '^' lines belong in one
            // run, and its plain lines in another.
            set_.Texts.Extend(entry_.AltText, text.substr(1), *source_);
        } else if (!text.empty()) {
            set_.Texts.Extend(entry_.AnswerText, text, *source_);
        }
    }

    void SetTalkSpecial(const std::string& text) {
        if (text.empty()) return;
        if (entry_.SpecialKind != talk_special::None)
            source_->Fail("Talk entry can only have one special code: " + text);
        const std::string value = Statement(text).Value;
        // "12" and "QUEST 12" set the same flag. The bare number has no word in front of it, so it
        // is read from the whole text.
        if (IsDigit(text.front()) || text.starts_with("QUEST ")) {
            entry_.SpecialKind = talk_special::QuestFlag;
            entry_.SpecialValue = NumberIn(IsDigit(text.front()) ? text : value);
        } else if (text.starts_with("GIVEITEM ")) {
            entry_.SpecialKind = talk_special::GiveDevice;
            // Devices must be filled before the talk files are compiled. A result of 0 means that
            // no device has the name.
            entry_.SpecialValue = FindDeviceByName(set_.Devices, value);
            if (entry_.SpecialValue == 0) source_->Fail("Talk GIVEITEM device not found: " + text);
        } else if (text == "FRIEND") {
            entry_.SpecialKind = talk_special::Friend;
        } else {
            source_->Fail("Talk entry special code not understood: " + text);
        }
    }

    DataSet& set_;
    std::optional<Source> source_;
    TTalkEntry entry_;  // open while it has a keyword
};

}  // namespace

void CompileTalk(DataSet& set) { TalkCompiler(set).Run(); }

}  // namespace compiler
