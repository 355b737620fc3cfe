// What the three text views say: the player's status, the host's data and figures for debugging.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/colors.h"
#include "programs/playwin/views/panel_view.h"

struct PageLine {
    std::string_view Label;
    std::optional<std::string> Value;  // nothing: what the line showed stays
    int Color = color::Black;
    bool FullWidth = false;  // the label is a heading

    bool operator==(const PageLine&) const = default;
};

std::vector<PageLine> TextPage(const DisplayState& state, ViewKind kind);

enum class Condition { Good, Fair, Poor };

/// Of hit points or armour: poor below 33 percent of the maximum, and fair below 66.
Condition ConditionOf(int value, int maximum);
Condition HungerCondition(int level);
