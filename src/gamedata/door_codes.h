// The codes of the coded doors. They follow from the map, so every node and every run has the same ones.
#pragma once

#include <string>
#include <vector>

#include "common/records/place.h"

enum class DoorKind { Teleport = 1, Quest = 2, Boss = 3 };

struct TDoorCode {
    int Tag = 0;            // of its pylon type
    std::string Symbols{};  // one key of the pylon type for each press, five at most
    DoorKind Kind = DoorKind::Teleport;
    Place Square{};  // only a teleport door's is a real place
};

inline std::vector<TDoorCode> DoorCodeTable;

/// The terrain enter code of a coded door; the terrain's EVar is its pylon type.
constexpr int PylonEnterCode = 6;

void CreateDoorCodes();
void AddDoorCode(DoorKind kind, int pylonType, Place square);
