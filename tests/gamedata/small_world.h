// A GAME.DEF made by hand, and a scripted caller to show it to.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/records/monster.h"
#include "tests/support/child.h"
#include "tests/support/fake_line.h"
#include "tests/support/scratch.h"

/// Game text n reads "[n]". Level 1 has 60 x 40 cells of terrain 1. The player is user 1, "DRIFTER".
class SmallWorld : public ScratchTest {
protected:
    static constexpr int LastText = 3000, Width = 60, Height = 40;

    /// The body runs in a child with the world loaded, and must come to its end.
    void Play(const std::function<void(FakeLine& caller)>& body);
    Outcome PlayToAnyEnd(const std::function<void(FakeLine& caller)>& body);

    void SetCell(int x, int y, int terrain) { cells_[(x - 1) * Height + y - 1] = terrain; }

    std::map<int, std::string> Texts;
    std::vector<TMonsterData> Monsters;

private:
    void Load();

    std::string cells_ = std::string(Width * Height, 1);
};

/// Defines a usable device and returns a new item of it.
TItem Define(int device, std::string_view name, int application, std::int64_t cost = 0);
TItem With(TItem item, std::int32_t var1, std::int32_t var2 = 0, int uses = 0);
