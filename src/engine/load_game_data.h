// The start-up load: the data set from GAME.DEF, then the live files, which are created where they are
// missing.
#pragma once

/// Shows its progress on one line. A file that it cannot use stops the program with a message.
void LoadGameData();
