// The guns and toll gates with which fortresses trouble those who pass by.
#pragma once

/// Lets every fortress in reach of the player act; tells whether any did.
bool FortressGunsFire();
