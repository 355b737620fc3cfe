// Taking, dropping and destroying the things that lie on the player's square.
#pragma once

void TakeObject();
/// An item stays in the inventory when the world has no room for it.
void DropObject();
void DestroyObject();
