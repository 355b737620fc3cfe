// The benchmarks. Each sets up a world of its own and gives one row of the table.
#pragma once

#include "bench/measure.h"

// Of GAME with a caller on a socket.
Row MeasureStep();
Row MeasureStepOnBusyBoard();
Row MeasureStartAndSave();
Row MeasureIdleNode();

// Of work that nobody watches.
Row MeasureMaintenance();
Row MeasureCompile();
Row MeasureInterpreter();
