// Taking a fortress by force: past its defence weapon, its shields, its robots and its self-destruct.
#pragma once

/// Asks first; true when there was a raid, however it ended.
bool AttackFortress(int fortress);
void FortressRaid(int fortress);
