// READER's plain dealings with the screen: coloured lines, questions, and text shown a page at a time.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/colors.h"

void Write(std::string_view text, int color);
void WriteLine(std::string_view text = {}, int color = color::LightGray);

// Each of these ends the program when no key can come any more.

/// The answer in capitals.
std::string Ask(std::string_view question);
void HitAnyKey();
/// On a cleared screen, with a prompt after every page.
void Page(const std::vector<std::string>& lines);
