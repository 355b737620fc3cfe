// Real GAME processes that play in one directory at the same time, each over its own socket.
#include <csignal>
#include <filesystem>
#include <set>

#include "gamedata/items.h"
#include "gamedata/objects.h"
#include "gamedata/run_state.h"
#include "storage/registry.h"
#include "tests/editors/editor_session.h"
#include "tests/play_support/play_test.h"

namespace {

/// Keys, and what the game shows once it has taken them.
struct Step {
    // A default Step, with both strings empty, stands for a node that sits a round out, as the
    // joiners do while the teams are founded.
    std::string Keys, Answer;
};
using Script = std::vector<Step>;

// The first step has no keys: it only waits for the opening screen, so that N is not sent before
// the game is there to take it.
const Step ReachTheMap[] = {{"", "[2843]"}, {"N", "{map}"}};
const Step Windfall{"+", "{map}"}, DropFirstItem{"D1\r", "{map}"};

// The names are all capitals because the checks compare them letter by letter with RealName and
// with senders put into upper case.
std::string NameOf(int node) { return "CALLER N" + IntToStr(node); }

class ManyNodes : public PlayTest {
protected:
    explicit ManyNodes(World world = World::Fixture) : PlayTest(world) {}

    /// Numbers the nodes from 1.
    void Dial(int count, const Session::Arguments& switches = {}, std::string (*nameOf)(int) = NameOf) {
        // A later call goes on from the nodes already there: after Arrive(4), Dial(1) makes node
        // 5. Nodes that have finished keep their numbers too.
        const int first = nodes.size() + 1;
        // All drop files are written before the first process starts, so that the starts lie close
        // together. DORINFO1.DEF in the main directory serves as a template that each round
        // overwrites, so its text must be copied to the node's own directory within the same
        // round: node 12 reads node12/DORINFO12.DEF.
        for (int node = first; node < first + count; ++node) {
            PutDropFile({.Name = nameOf(node)});
            PutFile("node" + IntToStr(node) + "/DORINFO" + IntToStr(node) + ".DEF", FileText("DORINFO1.DEF"));
        }
        for (int node = first; node < first + count; ++node) {
            Session::Arguments arguments{"/SERHAND" + IntToStr(Session::SocketDescriptor),
                                         "/N" + IntToStr(node), "/Pnode" + IntToStr(node)};
            // The extra switches come after the node's own, which is how the lock test hands every
            // process a second /N1 and /Pnode1.
            arguments.insert(arguments.end(), switches.begin(), switches.end());
            // Growing the vector may move the sessions, so a reference from Node() must not be
            // kept across a call of Dial.
            nodes.push_back(Session::OverSocket("GAME", arguments));
        }
    }

    // Counts from 1 and checks no bounds; the node must have been dialled.
    Session& Node(int node) { return nodes[node - 1]; }

    // Plays one node alone, each answer awaited before the next keys go out. Together is the
    // counterpart for keys that have to race.
    void Take(int node, const Script& script) {
        for (const Step& step : script) {
            Node(node).Send(step.Keys);
            // After a failure the remaining keys still go out, but nothing is awaited, so one
            // missing answer does not cost a further wait at each later step.
            if (!HasFailure()) Node(node).Expect(step.Answer);
        }
    }

    /// Every node gets its keys before the first answer is awaited.
    void Together(const std::function<Step(int node)>& stepOf) {
        // stepOf is called twice for each node, here for the keys and below for the answer, so it
        // has to give the same step both times.
        for (int node = 1; node <= std::ssize(nodes); ++node) Node(node).Send(stepOf(node).Keys);
        for (int node = 1; node <= std::ssize(nodes) && !HasFailure(); ++node)
            Node(node).Expect(stepOf(node).Answer);
    }
    void Together(const Step& step) {
        Together([&](int) { return step; });
    }

    // Without /NOAUTOMAINT, so that the maintenance may run as the nodes log on. Together speaks
    // to every node in the list, which makes this fit for the first nodes of a test and not for
    // later ones.
    void Arrive(int count) {
        Dial(count);
        for (const Step& step : ReachTheMap) Together(step);
    }

    /// Half of them quit, and the others lose their line.
    void LeaveTogether() {
        // Odd nodes quit and even ones hang up, so a lone node 1 takes the orderly way out.
        for (int node = 1; node <= std::ssize(nodes); ++node)
            node % 2 ? Node(node).Send("QY") : Node(node).HangUp();
        // Waiting in a second loop lets all the nodes save and leave at the same time; both ways
        // out must end with exit code 0.
        for (Session& node : nodes) EXPECT_EQ(node.Finish(), 0);
    }

    // Opens the file afresh at each call and so finds what the nodes have saved by then. Gives 0
    // when no record bears the name.
    static int UserNumberOf(int node) {
        const UserFile users = UserFile::Open();
        for (int user = 1; user <= MaxUsers; ++user) {
            if (users.Load(user).RealName == NameOf(node)) return user;
        }
        return 0;
    }

    static int MaintenanceRuns() {
        // Splitting takes the bracket away, so an entry marked [739] shows up as a piece that
        // starts with "739]".
        return std::ranges::count_if(Split(FileText("LOG.DAT"), '['),
                                     [](std::string_view text) { return text.starts_with("739]"); });
    }

    std::vector<Session> nodes;
};

TEST_F(ManyNodes, AllThatThirtyTwoCallersMakeAtOnceIsInTheFilesAfterwards) {
    constexpr int Callers = 32;
    // Gives each of the 32 nodes a square of its own: node 1 gets 6,3 and node 16 gets 5,3, then
    // node 17 starts the next row at 6,2 and node 32 ends it at 5,2. The checks below can
    // therefore tell by the place alone whose object or fortress they have found.
    const auto siteOf = [](int node) { return Place{1, 5 + node % 16, 3 - (node - 1) / 16}; };
    // Taken before the nodes start, because a midnight in between can make a second maintenance
    // due.
    const int today = os::Now().Day;
    Arrive(Callers);
    // They found no live files, and every one of them the maintenance due.
    if (os::Now().Day == today) {
        EXPECT_EQ(MaintenanceRuns(), 1);
    }

    Together(Windfall);
    Together([&](int node) {
        // The walk starts at 5,5, with N lowering Y and E raising X. Node 1 types NNE to reach
        // 6,3, and node 32 types NNN to reach 5,2. There each drops its first item and begins a
        // fortress.
        return Step{Repeat('N', 5 - siteOf(node).Y) + Repeat('E', siteOf(node).X - 5) + "D1\rB", "[548]"};
    });
    // Name and password are one round and the confirmation the next, so all 32 nodes stand at the
    // last question before any of them may build.
    Together([](int node) { return Step{"YKEEP " + IntToStr(node) + "\rYSESAME\r", "[562]"}; });
    Together({"Y", "[552]"});
    Together([](int node) { return Step{"MAll\rNews\rN\rFrom " + NameOf(node) + "\r\r", "[2518]"}; });
    Together({"S\r", "{map}"});
    LeaveTogether();

    const WorldImages world = StoredWorld();
    const MessageBase mail = MessageBase::Open();
    // Two letters from one sender would share an entry here; the exact message count below rules
    // that out.
    std::map<std::string, std::string> letters;
    for (int number = 1; number <= mail.MessageCount(); ++number)
        letters[UpperCase(mail.ReadMessage(number).From)] = mail.ReadMessage(number).Lines.at(0);
    // Exact totals catch both kinds of damage: a write lost to another node makes them too small,
    // and one stored twice makes them too large.
    EXPECT_EQ(mail.MessageCount(), Callers);
    EXPECT_EQ(world.Objects.HighestSlot, Callers);
    EXPECT_EQ(std::ranges::count_if(world.Fortresses, &TFortressRecord::Active), Callers);
    InitRegistryCache();
    for (int node = 1; node <= Callers; ++node) {
        SCOPED_TRACE(node);
        const int user = UserNumberOf(node);
        // An assertion, since the number is used as an index right below.
        ASSERT_NE(user, 0);
        const auto isAtSite = [&](const auto& thing) { return PlaceOf(thing) == siteOf(node); };
        // The place is kept twice, in the user record and in the table of positions, and both must
        // have reached the disk.
        EXPECT_TRUE(StoredUser(user).Alive && isAtSite(StoredUser(user)) && isAtSite(world.Positions[user]));
        EXPECT_TRUE(std::ranges::any_of(world.Objects.Table, isAtSite));
        const auto fortress = std::ranges::find_if(world.Fortresses, isAtSite);
        ASSERT_NE(fortress, world.Fortresses.end());
        EXPECT_EQ(fortress->Name, "KEEP " + IntToStr(node));
        EXPECT_EQ(fortress->Owner, user);
        EXPECT_EQ(letters[NameOf(node)], "From " + NameOf(node));
        EXPECT_TRUE(GetRegistryValue("WINDFALLS", NameOf(node)));
    }
}

TEST_F(ManyNodes, CallersWhoArriveTogetherAgeTheWorldOnceAndAllSeeIt) {
    // Leaves marks for the maintenance to work on: the tax of 600 must be gone afterwards.
    Visit([] {
        CurrentUser.ObjectsDestroyed = 1;
        GameRecord.TaxCollected = 600;
    });
    const int today = os::Now().Day;
    Arrive(8);
    LeaveTogether();
    if (os::Now().Day != today) GTEST_SKIP() << "midnight has passed";
    EXPECT_EQ(MaintenanceRuns(), 1);
    EXPECT_EQ(StoredUser().AgeDays, 1);
    EXPECT_EQ(StoredWorld().GameRecord.TaxCollected, 0);
}

TEST_F(ManyNodes, TeamsFoundedTogetherAllStandAndOneTakesNoMoreThanFive) {
    constexpr int Founders = 3, Joiners = 6;
    Arrive(Founders + Joiners);
    // The three founders give the same team name and password at once; the six joiners stay at the
    // map.
    Together([](int node) { return node <= Founders ? Step{"FRED\rYSESAME\r", "[2417]"} : Step{}; });
    Together([](int node) { return node <= Founders ? Step{"Y ", "{map}"} : Step{}; });
    Together([](int node) { return node > Founders ? Step{"J1\r", "[2427]"} : Step{}; });
    // The open "[242" accepts whichever answer of that group arrives, because who gets in depends
    // on the order in which the six are served.
    Together([](int node) { return node > Founders ? Step{"SESAME\r", "[242"} : Step{}; });
    for (Session& node : nodes) node.HangUp();
    for (Session& node : nodes) EXPECT_EQ(node.Finish(), 0);

    const TTeamTable teams = StoredWorld().Teams;
    std::set<int> members;
    for (int team = 1; team <= Founders; ++team) {
        // Team 1 has its founder and four of the six joiners, so two were turned away. The other
        // two teams keep their founder alone.
        ASSERT_EQ(teams[team].MemberCount, team == 1 ? 5 : 1);
        for (int place = 1; place <= teams[team].MemberCount; ++place) {
            members.insert(teams[team].Members[place]);
            EXPECT_EQ(StoredUser(teams[team].Members[place]).Team, team);
        }
    }
    // 5 + 1 + 1 different users, so nobody is listed twice or in two teams.
    EXPECT_EQ(members.size(), 7u);
    // Checks both directions: a listed member must carry a team in his record, and a joiner who
    // was refused must carry none.
    for (int user = 1; user <= Founders + Joiners; ++user)
        EXPECT_EQ(StoredUser(user).Team != 0, members.contains(user));
}

TEST_F(ManyNodes, OfCallersWhoTakeOneObjectTogetherOneGetsItAndTheOthersAreToldItIsGone) {
    constexpr int Callers = 4;
    Visit([] { CreateObjectAt(NewItem(application::Medical), PlayerPlace()); });
    Arrive(Callers);
    // Winner and losers all come back to the map, so this wait cannot tell them apart; gotIt does
    // so later from the text received.
    Together({"T1\r", "{map}"});
    const auto gotIt = [&](int node) { return !Contains(Node(node).Received(), "[134]"); };
    LeaveTogether();

    const auto medkits = [](const auto& items) {
        return std::ranges::count_if(items, [](const TItem& item) { return item.Is(application::Medical); });
    };
    int inPacks = 0, winners = 0;
    for (int node = 1; node <= Callers; ++node) {
        inPacks += medkits(StoredUser(UserNumberOf(node)).Inventory);
        winners += gotIt(node);
    }
    // The packs and the ground together must hold the one object that was laid down: 0 would mean
    // it was lost, 2 that it was doubled.
    EXPECT_EQ(inPacks + medkits(StoredWorld().Objects.Table), 1);
    EXPECT_EQ(inPacks, 1);
    EXPECT_EQ(winners, 1);
}

TEST_F(ManyNodes, WithTheNodeLockExactlyOneOfThoseWhoStartTogetherPlays) {
    // Some boards give every node the same number.
    for (const Session::Arguments& switches : {Session::Arguments{"/CHECK"}, {"/CHECK", "/N1", "/Pnode1"}}) {
        // Drops the sessions of the round before, so that the numbering starts at 1 again.
        nodes.clear();
        Dial(8, switches);
        int playing = 0;
        for (Session& node : nodes) {
            // Each node is read until it shows the opening screen or the refusal, or until nothing
            // more arrives in time.
            const auto shows = [&](std::string_view text) { return Contains(node.Received(), text); };
            while (!shows("[2843]") && !shows("Hit any key") && node.Receive(Session::Patience)) continue;
            playing += shows("[2843]");
        }
        // Counted before anyone hangs up, since a lock given back early could let a second node
        // in.
        EXPECT_EQ(playing, 1);
        for (Session& node : nodes) node.HangUp();
        for (Session& node : nodes) EXPECT_EQ(node.Finish(), 0);
        EXPECT_THAT(os::FindFiles("ZARINUSE"), testing::IsEmpty());
    }
}

TEST_F(ManyNodes, ACallerOnLineAtOneNodeIsTurnedAwayAtAnotherUntilThatVisitEndsHoweverItEnds) {
    const auto mailMan = [](int) { return std::string("Mail Man"); };
    // Differs from the name on the other node in case and in spacing, and must still be taken for
    // the same caller.
    visitor.Name = "MAIL   man";
    Visit([] {
        CurrentUser.Money = 1500;
        PlayTimeAtLogOn = 30;  // he has played today, which a save by the twin would undo
    });
    // Queued as input for the twin's visit: if he is let in, it moves his money, which makes any
    // save of his visible.
    const auto putAllInTheBank = [] {
        Line().Then([] {
            CurrentUser.BankAccount += CurrentUser.Money;
            CurrentUser.Money = 0;
        });
    };

    Dial(1, {"/NOAUTOMAINT"}, mailMan);
    Take(1, {ReachTheMap[0], ReachTheMap[1]});
    // Taken once node 1 is at the map, so that its own log-on is already in the file.
    const std::string before = FileText("USERS.DAT");
    EXPECT_THAT(Play("N", putAllInTheBank), AllOf(testing::HasSubstr("on line at another node"),
                                                  testing::Not(testing::HasSubstr("[2843]"))));
    // A plain comparison, to keep the bytes of the file out of the failure message.
    EXPECT_TRUE(FileText("USERS.DAT") == before) << "the node that turned him away saved his record";
    Take(1, {{"QY", "[394]"}});
    EXPECT_EQ(Node(1).Finish(), 0);
    EXPECT_EQ(StoredUser().Money, 1500);
    EXPECT_EQ(StoredUser().BankAccount, 0);
    EXPECT_EQ(StoredUser().MinutesToday, 30) << "the twin's visit gave him back his day";

    // The system lets go of a node that it kills.
    Dial(1, {"/NOAUTOMAINT"}, mailMan);
    Take(2, {ReachTheMap[0], ReachTheMap[1]});
    Node(2).Signal(SIGKILL);
    // The exit code is left unchecked, because a killed process does not end with 0.
    Node(2).Finish();
    // The same visit that was refused before now gets in, and the 1500 move to the bank.
    EXPECT_THAT(Play("N", putAllInTheBank), testing::HasSubstr("[2843]"));
    EXPECT_EQ(StoredUser().Money, 0);
    EXPECT_EQ(StoredUser().BankAccount, 1500);
}

TEST_F(ManyNodes, CallersWhoSitAtPromptsHoldUpNobodyAndKeepTheirInterest) {
    Arrive(4);
    Together(Windfall);
    // Three nodes stop at three different prompts, for a fortress, a team and a letter, while node
    // 4 stays at the map.
    Take(1, {{"NBYKEEP\rYSESAME\r", "[562]"}});
    Take(2, {{"FRED\rYSESAME\r", "[2417]"}});
    Take(3, {{"MAll\rNews\rN\rHello\r\r", "[2518]"}});
    // A stopped process would keep any lock that it had.
    for (Session& node : nodes) node.Signal(SIGSTOP);

    Visit([] { GameRecord.TaxCollected = 500; });
    EXPECT_EQ(RunProgram("GAME", {"/M", "/NOAUTOMAINT"}).ExitCode, 0);
    // Node 5 plays a whole visit, building included, while the other four are stopped.
    Dial(1);
    Take(5, {ReachTheMap[0], ReachTheMap[1], Windfall, {"SBYFORT\rYSESAME\rY", "[552]"}, {"QY", "[394]"}});
    EXPECT_EQ(Node(5).Finish(), 0);

    for (int node = 1; node <= 4; ++node) {
        // The process must run again before it can notice that its line is gone; otherwise Finish
        // would wait for one that is still stopped.
        Node(node).Signal(SIGCONT);
        Node(node).HangUp();
        EXPECT_EQ(Node(node).Finish(), 0);
        // The maintenance paid into the bank while these nodes held older records in memory.
        // Leaving must save their own money without putting the old balance back.
        EXPECT_EQ(StoredUser(UserNumberOf(node)).Money, 1'000'000);
        EXPECT_EQ(StoredUser(UserNumberOf(node)).BankAccount, 100) << "his share of the tax";
    }
}

TEST_F(ManyNodes, TheMaintenanceLeavesAloneWhoIsOnLineAndWhatHisLogOnChanged) {
    Visit([] {
        CurrentUser.Alive = false;
        CurrentUser.DaysAway = 60;
        // Bob is the counterpart: just as dead and as long away, but not on line, so the same run
        // removes him.
        TUserRecord bob = AddPlayer(2, "BOB", {1, 1, 1});
        bob.Alive = false;
        bob.DaysAway = 60;
        SaveUserRecord(2, bob);
    });
    const auto maintain = [&] { EXPECT_EQ(RunProgram("GAME", {"/M", "/NOAUTOMAINT"}).ExitCode, 0); };
    Dial(1, {"/NOAUTOMAINT"}, [](int) { return std::string("ADA LOVELACE"); });
    Take(1, {{"", "[318]"}});
    maintain();
    EXPECT_FALSE(StoredUser(1).IsFree()) << "removed while he chose his way back";
    EXPECT_TRUE(StoredUser(2).IsFree());

    Take(1, {{"RY ", "[2843]"}, {"N", "{map}"}});
    Node(1).Signal(SIGKILL);
    Node(1).Finish();
    maintain();
    EXPECT_FALSE(StoredUser(1).IsFree());
    EXPECT_TRUE(StoredUser(1).Alive);
    // The count stood at 60. It can be this low only because the log-on was saved before the node
    // was killed.
    EXPECT_EQ(StoredUser(1).DaysAway, 1);
}

TEST_F(ManyNodes, ANodeWhoseGameHasEndedLeavesTheNextOneAlone) {
    Arrive(1);
    Take(1, {Windfall, DropFirstItem});
    Visit([] {
        for (TPuritronSlot& slot : GameRecord.PuritronSlots) slot = {true, "ADA LOVELACE", true};
    });
    EXPECT_EQ(RunProgram("GAME", {"/M", "/NOAUTOMAINT"}).ExitCode, 0);
    ASSERT_FALSE(os::FileExists("USERS.DAT"));
    Visit([] {});
    // Removed before the snapshot, so that the old node's own directory plays no part in the
    // comparison.
    std::filesystem::remove_all("node1");
    const auto newGame = AllFiles();

    // The node still runs with the old game in memory and answers every command, yet none of this
    // may reach the new files.
    Take(1, {{"NBYKEEP\rYSESAME\rY", "{map}"},
             {"FRED\rYSESAME\rY ", "{map}"},
             {"MAll\rHi\rN\rHi\r\rS\r", "{map}"}});
    LeaveTogether();
    EXPECT_THAT(FilesChangedSince(newGame), testing::IsEmpty());
}

TEST_F(ManyNodes, LeavingWardenUndoesNothingThatANodeSavedMeanwhile) {
    Visit([] { AddFortress(1, 1, {1, 9, 9}); });
    // Opened before the node plays, so what the editor has read is older than everything saved
    // below.
    Editor warden("WARDEN");
    warden.Type(keys::Alt('e') + "f", "1:Fort 1");
    warden.Send(keys::Tab + "last stand" + keys::Alt('d'));

    Arrive(1);
    Take(1, {Windfall, DropFirstItem, {"NBYKEEP\rYSESAME\rY", "[552]"}});
    LeaveTogether();
    // Changes another field of the very fortress that the editor has renamed; both changes have to
    // survive.
    Visit([] { FortressTable[1].Treasury = 75; });
    warden.Quit();

    const WorldImages world = StoredWorld();
    EXPECT_EQ(world.Fortresses[1].Name, "LAST STAND");
    EXPECT_EQ(world.Fortresses[1].Treasury, 75);
    EXPECT_EQ(world.Fortresses[2].Name, "KEEP");
    EXPECT_EQ(world.Objects.HighestSlot, 1);
    EXPECT_NE(world.GameRecord.MaintenanceStamp, 0u);
}

struct NewcomersOnManyNodes : ManyNodes {
    NewcomersOnManyNodes() : ManyNodes(World::Bundled) {}
};

TEST_F(NewcomersOnManyNodes, AnAliasIsHisWhoAnsweredItFirstUntilHisNodeDies) {
    Dial(2, {"/NOAUTOMAINT"});
    // Node 1 has given the alias but no further answer, so the name is claimed while its record
    // does not exist yet.
    Take(1, {{"", "call you?"}, {"Zed\r", "(M)an"}});
    Take(2, {{"", "call you?"}, {"zed\r", "answers to that already"}});
    Node(1).Signal(SIGKILL);
    Node(1).Finish();
    Take(2, {{"ZED\r", "(M)an"}, {"W", "You are"}});
    Node(2).HangUp();
    EXPECT_EQ(Node(2).Finish(), 0);
    EXPECT_EQ(StoredUser(UserNumberOf(2)).Alias, "ZED");
    EXPECT_EQ(StoredUser(UserNumberOf(1)).Alias, "") << "the claim of one who was never made";
}

/// A newcomer comes out onto the salt at the gate of Cinder Well, where nothing comes to fight him.
Script ArrivalOf(const std::string& alias) {
    return {{"", "call you?"}, {alias + "\r", "(M)an"}, {"W", "Read the news?"}, {"N", "Your move"}};
}

int FilledSlots(const TUserRecord& user) {
    const auto filled = [](const TItem& item) { return !item.empty(); };
    return std::ranges::count_if(user.Inventory, filled) + std::ranges::count_if(user.Equipment, filled);
}

TEST_F(NewcomersOnManyNodes, TwoNodesThatAttackOneCampFindItOnceAndNobodyFindsACallerOnLine) {
    Dial(3, {"/NOAUTOMAINT"});
    Take(1, ArrivalOf("Alice"));
    Take(1, {{"QY", "[Y/N]"}});
    EXPECT_EQ(Node(1).Finish(), 0);
    const int alice = UserNumberOf(1);
    // Done after her node has ended, so that its last save cannot overwrite these values.
    UserFile::Open().Amend(alice, [](TUserRecord& user) {
        user.HitPoints = user.MaxHitPoints = 1;
        user.Agility = 0;  // every blow hits
        user.Money = 50'000;
    });
    // A copy from before the fight, to count later what she carried.
    const TUserRecord camp = StoredUser(alice);
    const Script meetAlice{{"\r", "Which one?"}, {"2\r", "Alice has made camp here."}};
    Take(2, ArrivalOf("Bob"));
    Take(3, ArrivalOf("Carol"));
    // Both stand before the camp before either attacks, so Carol acts on a screen that Bob's
    // attack has made out of date.
    Take(2, meetAlice);
    Take(3, meetAlice);
    Take(2, {{"A", "Press Enter"}});
    Take(3, {{"A", "There is nothing here to go into."}});
    Take(2, {{"\rA", "arm's length"}, {"A", "50000 credits."}, {" QY", "[Y/N]"}});
    EXPECT_EQ(Node(2).Finish(), 0);
    Take(3, {{" \r", "Which one?"}, {"\r", "Your move"}});

    // Bob calls again: while he plays, his camp is nowhere, and the gate is all there is to enter.
    Dial(1, {"/NOAUTOMAINT"}, [](int) { return NameOf(2); });
    Take(4, {{"", "Read the news?"}, {"N", "Your move"}});
    Take(3, {{"\r", "Where to?"}});
    const auto times = [&](std::string_view text) {
        const std::string& seen = Node(3).Received();
        int count = 0;
        for (auto at = seen.find(text); at != std::string::npos; at = seen.find(text, at + 1)) ++count;
        return count;
    };
    // Over the whole visit Carol sees Alice in her first list and Bob in her second, after he has
    // quit. A second find would mean that a dead or a playing caller was offered.
    EXPECT_EQ(times("drifter Alice"), 1);
    EXPECT_EQ(times("drifter Bob"), 1);

    for (Session& node : nodes) node.HangUp();
    for (Session& node : nodes) EXPECT_EQ(node.Finish(), 0);
    EXPECT_FALSE(StoredUser(alice).Alive || StoredWorld().Positions[alice].Alive);
    EXPECT_EQ(StoredUser(alice).Money, 0);
    EXPECT_EQ(StoredUser(UserNumberOf(2)).Money, 1500 + 50'000);
    EXPECT_EQ(StoredUser(UserNumberOf(3)).Money, 1500);
    // The filled slots of her pack and equipment must equal the objects on the ground; had both
    // attackers emptied the camp, there would be more.
    EXPECT_EQ(StoredWorld().Objects.HighestSlot, FilledSlots(camp)) << "her pack lies on the ground once";
}

}  // namespace
