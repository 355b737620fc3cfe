// Which feature each action code of a menu calls.
#pragma once

#include <span>

#include "play/menu/menu.h"

std::span<const MenuAction> GameMenuActions();
