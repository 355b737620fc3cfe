// The sysop's summary of the visit, on the local screen only.
#pragma once

#include <string_view>

/// Notes the visit as it begins.
void BuildSystemInfo();
void ShowSystemInfo();

/// The text in a box, between two empty lines.
void ShowLocalHeading(std::string_view text);
