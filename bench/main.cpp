// Measures the built programs and prints the table that the README shows. Ends with 1 if a target is missed.
#include <unistd.h>

#include <iostream>

#include "bench/benchmarks.h"
#include "common/strings.h"
#include "tests/support/child.h"

namespace {

void PrintRow(std::string_view what, std::string_view measured, std::string_view target) {
    std::cout << "| " << PadRight(what, 49) << " | " << PadRight(measured, 38) << " | "
              << PadRight(target, 27) << " |" << std::endl;
}

/// In a process of its own, so that one that fails leaves the other rows standing.
bool MeasureApart(Row (*measure)()) {
    if (const pid_t child = fork()) return child > 0 && AwaitExit(child) == 0;
    const Row row = measure();
    PrintRow(row.What, row.Measured, row.Met ? row.Target : row.Target + " MISSED");
    _exit(row.Met ? 0 : 1);
}

}  // namespace

int main() {
    PrintRow("what", "measured", "target");
    PrintRow("---", "---", "---");
    bool allMet = true;
    for (const auto measure : {MeasureStep, MeasureStepOnBusyBoard, MeasureStartAndSave, MeasureIdleNode,
                               MeasureMaintenance, MeasureCompile, MeasureInterpreter}) {
        allMet = MeasureApart(measure) && allMet;
    }
    return allMet ? 0 : 1;
}
