// What READER does with a document. Each of these reports its own failures.
#pragma once

#include <string_view>

enum class Purpose { View, Extract };

/// Lists the sections of a sectioned document, and views or extracts those that are chosen.
void ChooseSection(std::string_view document, Purpose purpose);
void PagePlainFile(std::string_view name);
