// One round of a menu on the screen: its picture, its prompt, and the key that answers it.
#pragma once

#include "common/records/menu.h"

/// What the activation byte of a PICTEL terminal does in every menu.
constexpr int ActivatePictelAction = 237;

/// With redisplay an expert sees the picture too.
int ShowMenuAndReadAction(const TMenuRecord& menu, bool redisplay);
