// What WARDEN only shows: the game log, the objects in the world and the players' mail.
#pragma once

#include "editors/warden/warden_data.h"

void OpenLogWindow();
void OpenObjectListWindow(const WardenData& data);
void RunMessageReader(const MessageBase& messages);
