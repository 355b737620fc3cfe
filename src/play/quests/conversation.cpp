/*
 * Holds conversations with the people of the data set. A person's talk entries are loaded by tag,
 * and each line the player types is searched for their keywords; the entry found supplies the
 * answer and may set a quest flag, hand over a device or grant peace. Greeting, farewell and the
 * reply to unknown words go through the same search under reserved words, with fixed lines as a
 * fallback. The taverns only add a choice of persons, which leads to the same conversation.
 */
#include "play/quests/conversation.h"

#include <algorithm>
#include <vector>

#include "door/caller.h"
#include "door/output.h"
#include "gamedata/data_set.h"
#include "gamedata/game_texts.h"
#include "gamedata/inventory.h"
#include "gamedata/items.h"
#include "gamedata/live_state.h"
#include "gamedata/prompts.h"
#include "gamedata/scene.h"
#include "play/quests/quest_flags.h"

namespace {

namespace text {
constexpr TextId NoRoomForGift{343}, Given{344}, GivenEnd{345}, AlreadyHave{346}, AlreadyHaveEnd{347};
constexpr TextRange TavernHeading{702, 704}, CallHeading{2543, 2545}, NobodyAnswers{2546, 2547};
constexpr TextRange AskTavern{2541, 2542};
constexpr TextId TavernEmpty{712}, WhichPerson{713};
}  // namespace text

constexpr std::size_t MaxTalkEntries = 100;
constexpr std::string_view Intro = "_INTRO", Dunno = "_DUNNO", Goodbye = "_GOODBYE";
// Compared with the whole line, so BYE ends the talk, while BYE NOW is looked up like any other
// words.
constexpr std::string_view Farewells[] = {"", "Q", "QUIT", "BYE", "LEAVE", "EXIT"};

// Of several index entries with the same tag the last one counts. For an unknown tag the list is
// empty, and the conversation runs on its fixed lines.
std::vector<TTalkEntry> LoadTalk(int tag) {
    const auto person = std::find_if(TalkIndex.rbegin(), TalkIndex.rend(),
                                     [&](const TTalkIndex& entry) { return entry.PersonTag == tag; });
    if (person == TalkIndex.rend()) {
        PrintLine("error: unable to find dialog for person tag=", tag);
        return {};
    }
    std::vector<TTalkEntry> entries = GameDef().ReadTalkEntries(WorldData, *person);
    entries.resize(std::min(entries.size(), MaxTalkEntries));
    // An empty keyword is contained in every line and would answer everything. These entries are
    // removed after the limit is applied, so they count towards the 100.
    std::erase_if(entries, [](const TTalkEntry& entry) { return entry.Keyword.empty(); });
    return entries;
}

// A letter is a character that has two cases, so digits, blanks and punctuation separate words.
bool IsLetter(char character) { return UpperChar(character) != LowerChar(character); }

void GiveDevice(int device) {
    const TItem gift = NewItem(device);
    // Tested first, so a player with a full inventory is told about the lack of room even if he
    // already has the device.
    if (FirstFreeSlot(CurrentUser) == 0) {
        Print(text::NoRoomForGift);
    } else if (FindDevice(CurrentUser, device) != 0) {
        Print(text::AlreadyHave, ItemName(gift), text::AlreadyHaveEnd);
    } else {
        Print(text::Given, ItemName(gift), text::GivenEnd);
        GiveItem(CurrentUser, gift);
    }
}

// One talk with one person. The table is loaded once and not changed afterwards, so pointers to
// its entries stay valid throughout the talk.
class Conversation {
public:
    explicit Conversation(int tag) : talkTable_(LoadTalk(tag)) {}

    bool PeaceGranted() const { return peaceGranted_; }

    /// The words are in upper case.
    void AnswerTalk(std::string_view words) {
        SetColor(color::Green);
        // The table comes before the fixed lines, so an entry with a reserved word as its keyword
        // replaces the fixed reply.
        if (const TTalkEntry* entry = LastEntryIn(words)) {
            SayAnswer(*entry);
            DoTalkAction(*entry);
        } else if (words == Dunno) {
            WriteLine("I don't know about that.");
        } else if (words == Intro) {
            WriteLine("What do you want?");
        } else if (words == Goodbye) {
            WriteLine("Later dude.");
        } else {
            // Goes one level deep at most, because the reserved word is answered either by an
            // entry or by its fixed line.
            return AnswerTalk(Dunno);
        }
        NewLine();
    }

private:
    // A keyword may stand anywhere in the line: TELL ME ABOUT THE KEEP finds KEEP. When several
    // match, the entry furthest down the table wins.
    const TTalkEntry* LastEntryIn(std::string_view words) const {
        const auto entry = std::find_if(talkTable_.rbegin(), talkTable_.rend(), [&](const TTalkEntry& each) {
            return Contains(words, each.Keyword);
        });
        return entry == talkTable_.rend() ? nullptr : &*entry;
    }

    void SayAnswer(const TTalkEntry& entry) const {
        const bool trusted = FindApplication(CurrentUser, application::Badge) != 0;
        // The alternative answer goes to a player without a badge, provided the entry has one;
        // otherwise the normal answer is used. A range that starts at 0 means no text.
        const TextRange answer = !trusted && entry.AltText.First != 0 ? entry.AltText : entry.AnswerText;
        if (answer.First == 0) return WriteLine("I have nothing to say about that.");
        for (int number = answer.First; number <= answer.Last; ++number) {
            SayTalkText(FormatGameString(TextId{number}));
        }
    }

    // Splits the line into runs of letters and runs of other characters: Ask Bob. becomes Ask, a
    // blank, Bob and the full stop. Words that the person can talk about are highlighted, in upper
    // case for callers without ANSI colours. Each run has at least one character, so the loop
    // ends.
    void SayTalkText(std::string_view line) const {
        while (!line.empty()) {
            const bool isWord = IsLetter(line.front());
            const auto end = std::ranges::find_if(line, [&](char next) { return IsLetter(next) != isWord; });
            const std::string_view run(line.begin(), end);
            if (isWord && IsTopic(run)) {
                Print(Ink{color::LightRed}, Caller.AnsiEnabled ? std::string(run) : UpperCase(run),
                      Ink{color::Green});
            } else {
                WriteText(run);
            }
            line.remove_prefix(run.size());
        }
        NewLine();
    }

    // The word need only begin with a keyword, so KEEPERS is lit for KEEPER. A keyword that
    // contains a blank is never lit, since a run of letters cannot begin with it.
    bool IsTopic(std::string_view word) const {
        return std::ranges::any_of(
            talkTable_, [&](const TTalkEntry& entry) { return StartsWithIgnoringCase(word, entry.Keyword); });
    }

    void DoTalkAction(const TTalkEntry& entry) {
        switch (entry.SpecialKind) {
            case talk_special::QuestFlag: SetQuestFlag(entry.SpecialValue); break;
            case talk_special::GiveDevice: GiveDevice(entry.SpecialValue); break;
            // Once granted, peace holds for the rest of the talk; no entry takes it back.
            case talk_special::Friend: peaceGranted_ = true; break;
        }
    }

    std::vector<TTalkEntry> talkTable_;
    bool peaceGranted_ = false;
};

std::vector<TTalkIndex> PeopleIn(int tavern) {
    // Works on a copy, since the shared index must keep the people of the other taverns.
    std::vector<TTalkIndex> people = TalkIndex;
    std::erase_if(people, [&](const TTalkIndex& person) { return person.Tavern != tavern; });
    return people;
}

// Shows the list again after each talk and after a number that is not on it; 0 leaves. Numbers
// start at 1, so choice 3 is the person at index 2.
void ChooseAmong(const std::vector<TTalkIndex>& people, TextRange heading) {
    for (;;) {
        Print(heading);
        int number = 0;
        for (const TTalkIndex& person : people) {
            PrintLine(Ink{color::White}, "   ", ++number, "> ", Ink{color::LightCyan},
                      TextId{person.PersonNameText});
        }
        const int choice = AskNumber(text::WhichPerson);
        if (choice == 0) return;
        if (choice >= 1 && choice <= number) TalkToPerson(people[choice - 1].PersonTag);
    }
}

}  // namespace

// The farewell is spoken before the result is returned, which is true if any answer during the
// talk granted peace.
bool TalkToPerson(int tag) {
    Conversation conversation(tag);
    conversation.AnswerTalk(Intro);
    for (;;) {
        Print(Ink{color::LightCyan}, ']', Ink{color::White});
        const std::string words = AskUpperLine();
        if (std::ranges::count(Farewells, words) > 0) break;
        conversation.AnswerTalk(words);
    }
    conversation.AnswerTalk(Goodbye);
    return conversation.PeaceGranted();
}

void ChooseTavernPerson(int tavern) {
    // Set before the list is checked, so that the message about an empty tavern also appears in
    // this scene.
    const ScopedLocation scene(DataSetInfo.TavernLocations[1]);
    const std::vector<TTalkIndex> people = PeopleIn(tavern);
    if (!people.empty()) return ChooseAmong(people, text::TavernHeading);
    Print(text::TavernEmpty);
    NewLineWaitForKey();
}

void ChooseTavernPersonAlt(int tavern) {
    const std::vector<TTalkIndex> people = PeopleIn(tavern);
    // Unlike the tavern visit, this one sets the scene only when there is somebody to talk to, and
    // does not wait for a key.
    if (people.empty()) return Print(text::NobodyAnswers);
    const ScopedLocation scene(DataSetInfo.TavernLocations[2]);
    ChooseAmong(people, text::CallHeading);
}

void ChooseOneToTen() {
    constexpr int Taverns = 10;
    Print(text::AskTavern);
    const int tavern = AskNumber();
    // A number outside 1 to 10 ends the call without a message.
    if (tavern >= 1 && tavern <= Taverns) ChooseTavernPersonAlt(tavern);
}
