// Talks by keyword with the people of the data set, and the lists of who sits in a tavern.
#pragma once

/// The whole conversation. True when the person granted peace, which matters to an opponent in a fight.
bool TalkToPerson(int tag);

/// The people of a tavern, for a player who stands in it.
void ChooseTavernPerson(int tavern);
/// The same for a player who calls from afar.
void ChooseTavernPersonAlt(int tavern);
/// Asks which of the taverns 1 to 10 to call.
void ChooseOneToTen();
