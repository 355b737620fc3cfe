// The small scenes of the data set's event rules: texts, effects and the exchange of an item.
#pragma once

void RunEventSection(int tag);
