// The player's notebook: notes that begin with the place at which they were written.
#pragma once

void RunPlayerNotebook();
