// The way into a fortress's interior menu, and the picture that its menus show.
#pragma once

/// Asks for the password unless the fortress is the player's own. Tells whether he got in.
bool EnterFortressInterior(int fortress);
void RunFortressInteriorMenu();
/// Shows the outside of CurrentFortress, with or without its supplies. Tells whether it had to push the name.
bool SetFortressLocationName();
