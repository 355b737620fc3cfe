// What the tests of fortresses share.
#pragma once

#include <gmock/gmock.h>

#include <initializer_list>

#include "gamedata/data_set.h"
#include "gamedata/fortress_stock.h"
#include "gamedata/objects.h"
#include "tests/play_support/play_test.h"

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

/// The fortress under test, the square that it stands on, and the other player.
constexpr int Keep = 3;
constexpr Place KeepSquare{1, 10, 10};
constexpr int Stranger = 2;

inline TItem Special(std::initializer_list<int> bits, int var2 = 0) {
    TItem device = NewItem(application::FortressSpecial);
    for (const int bit : bits) device.Var3.Set(bit);
    device.Var2 = var2;
    return device;
}

/// The player stands at its gate.
inline TFortressRecord& AddKeep(int owner) {
    if (owner == Stranger) AddPlayer(Stranger, "BRAM", {1, 20, 20});
    MoveTo(CurrentUser, KeepSquare);
    TFortressRecord& keep = AddFortress(Keep, owner, KeepSquare);
    keep.Name = "OLD KEEP";
    return keep;
}
