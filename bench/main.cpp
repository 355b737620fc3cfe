// Measures the built programs and prints the table that the README shows. Ends with 1 if a target is missed.
#include <iostream>

#include "bench/benchmarks.h"
#include "common/strings.h"

namespace {

void PrintRow(std::string_view what, std::string_view measured, std::string_view target) {
    std::cout << "| " << PadRight(what, 49) << " | " << PadRight(measured, 38) << " | "
              << PadRight(target, 27) << " |" << std::endl;
}

}  // namespace

int main() {
    PrintRow("what", "measured", "target");
    PrintRow("---", "---", "---");
    bool allMet = true;
    for (const auto measure : {MeasureStep, MeasureStepOnBusyBoard, MeasureStartAndSave, MeasureIdleNode,
                               MeasureMaintenance, MeasureCompile, MeasureInterpreter}) {
        const Row row = measure();
        PrintRow(row.What, row.Measured, row.Met ? row.Target : row.Target + " MISSED");
        allMet = allMet && row.Met;
    }
    return allMet ? 0 : 1;
}
