/*
 * Lets a character found, join, leave and list teams, and keeps two records in step: the members
 * in TeamTable and the team number in CurrentUser. Tests made before a prompt are only a first
 * look, since other nodes may change the table while the player types. The test that decides is
 * made inside ChangeTeams, together with the change itself. The log entry needs the character to
 * be in the team, which settles whether it comes before or after the change.
 */
#include "play/society/teams.h"

#include "gamedata/game_log.h"
#include "gamedata/live_state.h"
#include "gamedata/players.h"
#include "gamedata/prompts.h"
#include "play/walk/death.h"

namespace {

namespace text {
constexpr TextId AlreadyInTeam{2413}, NoFreeTeam{2414}, Founded{2418};
constexpr TextId AskName{2415}, NameNeeded{2440}, AskNewPassword{2426}, PasswordNeeded{2441};
constexpr TextId BeforeAnswer{2416}, IsThatRight{2417};
constexpr TextId BeforeName{2419}, BeforeMembers{2420}, NoTeams{2421};
constexpr TextId AskTeam{2422}, NoSuchTeam{2423}, TeamFull{2424}, Joined{2425};
constexpr TextId AskPassword{2427}, WrongPassword{2428};
constexpr TextId AskQuit{2429}, Left{2430}, NotInTeam{2432};
constexpr TextId LogLeft{766}, LogJoined{768}, LogFounded{769}, LogEnd{767};
}  // namespace text

// The limits are read off the record's own types, so they follow when its layout changes.
constexpr int TeamSize = decltype(TTeamRecord::Members)::Count;
constexpr int NameLength = decltype(TTeamRecord::Name)::MaxLength;
constexpr int PasswordLength = decltype(TTeamRecord::Password)::MaxLength;

/// Other nodes see the change at once. The stored character's team is stored with it, so that a node that
/// dies leaves no member who does not know his team, and no team that does not know its member.
void ChangeTeams(const std::function<void()>& change) { SaveWithCurrentUser(change); }

// Must run inside ChangeTeams, after a test that the team has a free place. Members count from 1:
// a team of two gets its new member in place 3.
void Enlist(int number) {
    TTeamRecord& team = TeamTable[number];
    team.Members[++team.MemberCount] = CurrentUserNumber;
    CurrentUser.Team = number;
}

// Finds the team through CurrentUser, so it has to run after founding or joining but before
// leaving. Without a team it logs nothing.
void LogTeamNews(TextId deed) {
    const TTeamRecord* team = TeamOf(CurrentUser);
    if (team) LogEntry(PlayerName(), deed, ProperCase(team->Name), text::LogEnd);
}

void Conclude(TextId outcome) {
    Print(outcome);
    NewLineWaitForKey();
}

/// 0 when all are taken.
int FirstFreeTeam() {
    // A team without members counts as free, whatever name it still carries; the lowest number is
    // taken first.
    for (int number = 1; number <= MaxTeams; ++number) {
        if (TeamTable[number].MemberCount == 0) return number;
    }
    return 0;
}

/// In upper case; `shown` spells the answer for the confirmation.
std::string AskConfirmed(TextId prompt, TextId needed, int length, std::string (*shown)(std::string_view)) {
    // There is no way to give up: an empty answer or a no to the confirmation asks again. The
    // answer is cut before it is shown, so the player confirms exactly what will be stored.
    for (;;) {
        std::string answer = Cut(AskUpperLine(prompt), length);
        if (answer.empty()) {
            Print(needed);
            continue;
        }
        Print(text::BeforeAnswer, shown(answer), text::IsThatRight);
        if (AskYesNo()) return answer;
    }
}

std::optional<TextId> WhyNoPlaceIn(const TTeamRecord& team) {
    if (team.MemberCount == 0) return text::NoSuchTeam;
    if (team.MemberCount >= TeamSize) return text::TeamFull;
    return {};
}

/// Gives the refusal, if there is one.
std::optional<TextId> TryToJoin(int number) {
    // This first look spares the player the password when the team is missing or full.
    LiveWorld.Refresh({Image::Teams});
    std::optional<TextId> refusal = WhyNoPlaceIn(TeamTable[number]);
    if (refusal) return refusal;
    const std::string password = Cut(AskUpperLine(text::AskPassword), PasswordLength);
    ChangeTeams([&] {
        // Tested again, because the last place may have gone, or the team with it, while the
        // password was typed. The password is compared with the one stored now.
        refusal = WhyNoPlaceIn(TeamTable[number]);
        if (!refusal && !EqualsIgnoringCase(TeamTable[number].Password, password)) {
            refusal = text::WrongPassword;
        }
        if (!refusal) Enlist(number);
    });
    return refusal;
}

std::string MemberNames(const TTeamRecord& team) {
    std::string names;
    // The smaller of the two numbers keeps the index within Members even if the stored count is
    // too high.
    for (int place = 1; place <= std::min<int>(team.MemberCount, TeamSize); ++place) {
        const int member = team.Members[place];
        if (place > 1) names += ", ";
        // The current player's name comes from memory; each other name costs loading a record.
        names += member == CurrentUserNumber ? PlayerName() : ProperCase(LoadUserRecord(member).Alias);
    }
    return names;
}

}  // namespace

void CreateTeam() {
    if (CurrentUser.Team != 0) return Conclude(text::AlreadyInTeam);
    LiveWorld.Refresh({Image::Teams});
    if (FirstFreeTeam() == 0) return Conclude(text::NoFreeTeam);

    TTeamRecord team;
    team.Name = AskConfirmed(text::AskName, text::NameNeeded, NameLength, ProperCase);
    team.Password = AskConfirmed(text::AskNewPassword, text::PasswordNeeded, PasswordLength, UpperCase);
    ChangeTeams([&] {
        const int number = FirstFreeTeam();
        // Another founder may have taken the last free number during the questions. Team then
        // stays 0, which is how the code after the save learns of it.
        if (number == 0) return;
        // The copy replaces the whole record, so Enlist has to follow it or the founder's entry
        // would be lost.
        TeamTable[number] = team;
        Enlist(number);
    });
    if (CurrentUser.Team == 0) return Conclude(text::NoFreeTeam);
    LogTeamNews(text::LogFounded);
    Conclude(text::Founded);
}

void JoinTeam() {
    if (CurrentUser.Team != 0) return Conclude(text::AlreadyInTeam);
    const SlotPrompt prompt{.Prompt = text::AskTeam, .Last = MaxTeams, .List = ListTeams, .Quit = QuitOn::Q};
    // A refusal leads back to the question for a team; the loop ends without a message when no
    // number is given.
    while (const auto number = AskSlot(prompt)) {
        if (const auto refusal = TryToJoin(*number)) {
            Print(*refusal);
            continue;
        }
        LogTeamNews(text::LogJoined);
        return Conclude(text::Joined);
    }
}

void QuitTeam() {
    if (CurrentUser.Team == 0) return Conclude(text::NotInTeam);
    if (!AskYesNo(text::AskQuit)) return;
    // Logged before the change, because afterwards the team could no longer be found through
    // CurrentUser.
    LogTeamNews(text::LogLeft);
    ChangeTeams([] { LeaveTeam(CurrentUserNumber, CurrentUser); });
    Conclude(text::Left);
}

void ListTeams() {
    // JoinTeam also hands this function to its prompt as the list, so it fetches the table afresh
    // on each call.
    LiveWorld.Refresh({Image::Teams});
    bool any = false;
    for (int number = 1; number <= MaxTeams; ++number) {
        const TTeamRecord& team = TeamTable[number];
        if (team.MemberCount == 0) continue;
        any = true;
        PrintLine(Ink{color::White}, PadLeft(IntToStr(number), 2), text::BeforeName, ProperCase(team.Name),
                  text::BeforeMembers, MemberNames(team));
    }
    if (!any) Print(text::NoTeams);
}
