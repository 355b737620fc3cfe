// The statistics pages: a fighter's weapons, his protection, his record and his prospects.
#pragma once

#include <string_view>

#include "common/records/user.h"

/// With a command, only what that asks for; see ItemCommand.
void ShowStatistics(const TUserRecord& user, std::string_view command);
