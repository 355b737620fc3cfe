// Greets the caller and gives him his character: the old one, a new one, or one back from the dead.
#pragma once

void ShowWelcome();
/// Leaves the character in CurrentUser, and MinutesAllowed cut to what remains of his day. Halts when the
/// caller cannot play.
void LogOn();
