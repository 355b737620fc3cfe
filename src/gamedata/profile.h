// The character profile, and the layout that other full-page reports share with it.
#pragma once

#include <string>
#include <string_view>

#include "common/records/user.h"

void ShowCharacterProfile(const TUserRecord& user);
/// The name of a piece of equipment with its damage, uses or quality.
std::string ProfileItemText(const TUserRecord& user, const TItem& item);

/// Moves right to the column, unless the cursor is there or beyond.
void PadToColumn(int column);
/// A line with the title between two bars of shading.
void ShowProfileBanner(std::string_view title);
/// The title is "<label>: <name>", with a second blank where that makes the banner symmetric.
void ShowProfileBanner(std::string_view label, std::string_view name);
