// A small data set that uses every keyword of COMPILE's sources.
#pragma once

#include <string>

/// The script file's 40 bytes of header and code.
std::string SampleScriptCode();

/// Lays its sources out in the current directory. They compile into WORLD.DEF.
void PutSampleDataSet();
