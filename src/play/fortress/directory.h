// The two tables of fortresses that scripts offer. Neither changes anything.
#pragma once

/// Those of the player's allies and of the traders' union, with what they trade in.
void ShowFortressOverview();
/// Those of his allies, and on request what is stored in them.
void ShowFortressDirectory();
