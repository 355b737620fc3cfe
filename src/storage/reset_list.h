// The files that make up one game, which its end and RESET both erase.
#pragma once

/// The winners, the version file, the data set and the configuration stay.
void DeleteGameFiles();
