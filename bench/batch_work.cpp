// The maintenance, the compiler and the interpreter.
#include <iostream>

#include "bench/benchmarks.h"
#include "bench/full_world.h"
#include "storage/live_files.h"
#include "tests/script/rig.h"

namespace {

// With 3, 5 or 9 runs Median picks sample 1, 2 or 4, counted from 0, so a single disturbed run
// cannot carry the figure away.
double MedianOf(int runs, const std::function<double()>& measure) {
    Samples samples(runs);
    std::ranges::generate(samples, measure);
    return Median(samples);
}

// Each run builds a new world, since the check wants an age of exactly one day. The clock is first
// read when that world stands, so that building it is not charged.
double MaintainFullWorld() {
    const FullWorld world;
    const double before = ProcessorTimeOfEndedChildren();
    const Outcome run = RunProgram("GAME", {"/M", "/NOAUTOMAINT"});
    Require(run.ExitCode == 0 && UserFile::Open().Load(MaxUsers).AgeDays == 1, "a day has passed");
    return ProcessorTimeOfEndedChildren() - before;
}

/// Every instruction is one look into the code cache.
double InstructionsSoFar() { return 1.0 * KethCacheEasyHits + KethCacheHits + KethCacheMisses; }

void PrintInterpreterSpeed() {
    ScriptRig rig;
    rig.Load("proc Count() var sum = 0 for i = 1 to 2000000 do sum += i end end");
    std::cout << MedianOf(5, [] {
        const double instructions = InstructionsSoFar(), start = ProcessorTime();
        RunKethProcedure("Count");
        // Instructions per millisecond, divided by 1000, are millions a second: 120,000,000 in
        // 2000 ms give 60.
        return (InstructionsSoFar() - instructions) / (ProcessorTime() - start) / 1000;
    }) << std::endl;
}

}  // namespace

Row MeasureMaintenance() {
    const double time = MedianOf(3, MaintainFullWorld);
    return {"maintenance of a full world, processor time", Figure(time, 0, " ms"), "250 ms", time < 250};
}

Row MeasureCompile() {
    const ScratchDirectory directory;
    CopyFolder(BuildPath("world"));
    // The world is copied once, outside the timed work, and all nine runs compile that same copy.
    const double time = MedianOf(9, [] {
        return WallTime([] { Require(RunProgram("COMPILE", {"/YES"}).ExitCode == 0, "the world compiles"); });
    });
    return {"COMPILE of the bundled world", Figure(time, 0, " ms"), "200 ms", time < 200};
}

Row MeasureInterpreter() {
    const ScratchDirectory directory;
    // atof gives 0 for output without a number, so a child that ended before printing is caught
    // below.
    const double millions = std::atof(RunInChild(PrintInterpreterSpeed).Output.c_str());
    Require(millions > 0, "the script runs to its end");
    return {"the interpreter on a counting loop", Figure(millions, 0, " million instructions a second"),
            "at least 50 million", millions >= 50};
}
