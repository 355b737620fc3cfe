// The state of the Puritron, the providers' vote to end the game, and the winners of earlier games.
#pragma once

void ShowQuestBoard();
/// Lets a provider cast or withdraw the vote of all his parts.
void ToggleQuestListing();
void ShowWinners();
