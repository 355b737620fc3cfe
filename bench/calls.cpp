// What a caller feels, and what he costs the board.
#include <thread>

#include "bench/benchmarks.h"
#include "bench/full_world.h"
#include "common/records/place.h"
#include "storage/live_files.h"
#include "tests/support/paths.h"
#include "tests/support/session.h"

using namespace std::chrono_literals;

namespace {

constexpr std::string_view NewsQuestion = "Read the news?", MapPrompt = "Your move";

/// The time from sending the key to the arrival of the answer.
double RoundTrip(Session& session, std::string_view key, std::string_view answer) {
    // The search starts here, so that a prompt already on the screen is not taken for the answer
    // to this key.
    const std::size_t before = session.Received().size();
    return WallTime([&] {
        session.Send(key);
        for (std::size_t size = before; session.Received().find(answer, before) == std::string::npos;) {
            session.Receive(Session::Patience);
            // The exchange yields the old size and stores the new one. From 500 to 520 bytes 500 <
            // 520 holds; if the next Receive adds nothing, 520 < 520 fails and the benchmark ends
            // instead of waiting for ever.
            Require(std::exchange(size, session.Received().size()) < session.Received().size(),
                    "every key is answered");
        }
    });
}

/// Through a shell, as a board's script would. A direct child of this process would be charged for leaving
/// our memory behind.
Session Dial(int node) {
    // $0 is the program and $@ its arguments. The closing exit keeps the shell from replacing
    // itself with the program, so the game stays a child of the shell, where Game() looks for it.
    return Session::OverSocket(
        "/bin/sh", {"-c", "\"$0\" \"$@\"; exit", ProgramPath("GAME"), "/N" + IntToStr(node), "/NOAUTOMAINT",
                    "/SERHAND" + IntToStr(Session::SocketDescriptor)});
}

/// An ANSI caller who paces east and west in the 5 x 5 view.
class Walker {
public:
    explicit Walker(int node) : Call(Dial(node)), node_(node), start_(StoredPlace()) {}

    int Game() const { return OnlyChildOf(Call.ProcessId()); }

    void GoToMap() {
        Require(Call.Expect(NewsQuestion), "a returning caller is offered the news");
        RoundTrip(Call, "N", MapPrompt);
    }

    // Even counts go east and odd ones west, so he never leaves his two squares.
    double Step() { return RoundTrip(Call, steps_++ % 2 == 0 ? "E" : "W", MapPrompt); }

    /// He leaves from the east square, so that the saved record proves his steps real.
    void TurnToLeave() {
        if (steps_ % 2 == 0) Step();
    }

    void Quit() {
        TurnToLeave();
        Call.Send("QY");
        // Finish stands first, so the record is read only after the game has ended. TurnToLeave
        // has made the number of steps odd, which puts him one square east of start_.
        Require(Call.Finish() == 0 && StoredPlace().X == start_.X + 1, "the caller has walked and is saved");
    }

    Session Call;

private:
    Place StoredPlace() const { return PlaceOf(UserFile::Open().Load(node_)); }

    // Must stay declared before start_, whose initialiser calls StoredPlace() and so reads this.
    int node_;
    Place start_;
    int steps_ = 0;
};

/// Each node's pauses at log-on pass at the same time.
std::vector<Walker> BringToMap(int count) {
    std::vector<Walker> walkers;
    for (int node = 1; node <= count; ++node) walkers.emplace_back(node);
    for (Walker& walker : walkers) walker.GoToMap();
    return walkers;
}

}  // namespace

Row MeasureStep() {
    constexpr int Rounds = 100, KeysPerRound = 100;
    const FullWorld world;
    Walker walker(1);
    walker.GoToMap();
    // cat sends back what it gets; its round trip is the yardstick by which the step is divided.
    Session echo = Session::OverStandardStreams("/bin/cat", {});
    // In turns, so that both meet the same load.
    Samples steps, echoes;
    for (int round = 0; round < Rounds; ++round) {
        for (int key = 0; key < KeysPerRound; ++key) steps.push_back(walker.Step());
        for (int key = 0; key < KeysPerRound; ++key) echoes.push_back(RoundTrip(echo, "E", "E"));
    }
    walker.Quit();
    const double ratio = Median(steps) / Median(echoes), slowest = Percentile(steps, 99);
    return {
        "a step over a socket, key to next prompt",
        Figure(Median(steps), 3, " ms = ") + Figure(ratio, 1, " echoes; 99%: ") + Figure(slowest, 2, " ms"),
        "median 10 echoes; 99%: 5 ms", ratio <= 10 && slowest < 5};
}

Row MeasureStepOnBusyBoard() {
    constexpr int StepsEach = 50;
    // In microseconds, because the division by WalkerCount below is a whole one: 100,000 / 64
    // gives 1562 us, where 100 ms / 64 would give 1 ms.
    constexpr std::chrono::microseconds Interval = 100ms;
    const FullWorld world;
    std::vector<Walker> walkers = BringToMap(WalkerCount);
    // Full size from the start, so that the threads need no lock: each writes only its own 50
    // elements, thread 2 those from 100 to 149.
    Samples steps(WalkerCount * StepsEach);
    const auto start = std::chrono::steady_clock::now();
    const auto pace = [&](int n) {
        for (int step = 0; step < StepsEach; ++step) {
            // The times count from the common start, so a slow step does not put off the later
            // ones. Walker 32 takes step 3 at 50 + 300 = 350 ms, halfway between two steps of
            // walker 0.
            std::this_thread::sleep_until(start + Interval * n / WalkerCount + Interval * step);
            steps[n * StepsEach + step] = walkers[n].Step();
        }
    };
    std::vector<std::thread> callers;
    callers.reserve(WalkerCount);
    for (int n = 0; n < WalkerCount; ++n) callers.emplace_back(pace, n);
    for (std::thread& caller : callers) caller.join();
    for (Walker& walker : walkers) walker.Quit();
    // The 64 and the 10 are written out and must follow WalkerCount and Interval.
    return {"the same on 64 nodes, 10 steps a second each", Figure(Median(steps), 3, " ms"), "median 2 ms",
            Median(steps) < 2};
}

Row MeasureStartAndSave() {
    const FullWorld world;
    Samples starts, saves;
    for (int node = 1; node <= 5; ++node) {
        Walker walker(node);
        walker.GoToMap();
        starts.push_back(ProcessorTime(walker.Game()));
        // Done before the clocks are read, so that this step is not charged to the save. The call
        // within Quit then finds an odd count and does nothing.
        walker.TurnToLeave();
        // Once the shell is waited for, the total of ended children takes in all the time of shell
        // and game. What both have used so far is therefore counted beforehand: with 100 + 1 + 12
        // = 113 now and 121 afterwards, the save took 8 ms.
        const double before = ProcessorTimeOfEndedChildren() + ProcessorTime(walker.Call.ProcessId()) +
                              ProcessorTime(walker.Game());
        walker.Quit();
        saves.push_back(ProcessorTimeOfEndedChildren() - before);
    }
    return {"processor time to the first map; to quit and save",
            Figure(Median(starts), 1, " ms; ") + Figure(Median(saves), 1, " ms"), "20 ms each",
            Median(starts) < 20 && Median(saves) < 20};
}

Row MeasureIdleNode() {
    const FullWorld world;
    Walker walker(1);
    walker.GoToMap();
    const int process = walker.Game();
    const double before = ProcessorTime(process);
    const double waited = WallTime([] { std::this_thread::sleep_for(5s); });
    // Both times are in milliseconds: 10 ms of work in 5000 ms are 0.2%. The wait is measured, as
    // a sleep may overrun.
    const double percent = 100 * (ProcessorTime(process) - before) / waited;
    const double size = ResidentMegabytes(process);
    walker.Quit();
    return {"an idle node", Figure(percent, 2, "% of a core; ") + Figure(size, 1, " MB"), "0.5%; 8 MB",
            percent < 0.5 && size < 8};
}
