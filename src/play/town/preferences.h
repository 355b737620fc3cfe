// The options that a player sets for himself. They are saved with his character.
#pragma once

/// Expert mode, in which menus show their pictures only on request.
void ToggleUserOption();
void PreferencesMenu();
void ChooseCombatMode();
