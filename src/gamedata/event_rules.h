// The rules of the data set's "&&&GENOBJ" section, from which scenes are played.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/text_ids.h"

enum class EventKind { Header, Footer, Random, Convert, AddItem, Replicate, Fail };

/// Those that begin with Do always hold, and act when their rule is shown.
enum class ConditionKind {
    IfTerrain,
    IfNotTerrain,
    DoLoki,
    DoQuest,
    IfQuest,
    IfNotQuest,
    IfPuritron,
    IfNotPuritron,
    IfLevel,
    IfNotLevel,
    IfExperience,
    IfNotExperience,
    DoSerpine,
    IfMinDistance,
    IfMaxDistance,
    IfX,
    IfNotX,
    IfY,
    IfNotY,
    IfZ,
    IfNotZ,
};

struct TEventCondition {
    ConditionKind Kind;
    std::int32_t Value = 0;

    bool operator==(const TEventCondition&) const = default;
};

struct TEventSection {
    int Tag = 0;  // the scene
    EventKind Kind = EventKind::Header;
    TextRange Texts{};
    std::vector<TEventCondition> Conditions{};
    int OfferedDevice = 0, GivenDevice = 0;  // what Convert and AddItem take and give
};

inline std::vector<TEventSection> EventSectionTable;

/// Takes the lines between "&&&GENOBJ" and "&&&END".
void LoadItemGenerator(const std::vector<std::string>& lines);
