// Long texts, shown a page at a time.
#pragma once

#include <string_view>

#include "common/text_ids.h"

void ShowTextFile(std::string_view name, bool pressKeyAtEnd);
/// One section of a sectioned document.
void ShowTextSection(std::string_view name, std::string_view tag);
void ShowGameStringRange(TextRange texts, bool pressKeyAtEnd);
