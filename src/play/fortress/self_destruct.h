// A fortress's last defence: it spends its whole energy stock on the raider and on what he carries.
#pragma once

/// It may leave the player without hit points; what becomes of him then is the raid's business.
void SelfDestruct(int fortress);
