// The figures that a weapon packs into the decimal digits of its Var1, and its upgrades in Var3.
#pragma once

#include <cstdint>

/// The single bits of a weapon's Var3.
namespace weapon_bit {
constexpr int Stunner = 6, Burst = 7, UniAmmo = 8, Shockwave = 9, Launcher = 10;
constexpr int Broken = 20, Deathpulse = 21;
constexpr int NoDeathpulse = 22, NoBurner = 23, NoLauncher = 24, NoShockwave = 25, NoStunner = 26,
              NoBurst = 27;
}  // namespace weapon_bit

struct ItemStats {
    int Top = 0;   // only scripts give it a meaning
    int Kind = 0;  // of its ammunition; 0: it needs none
    int Min = 0, Max = 0;
};

constexpr ItemStats UnpackItemStats(std::int32_t packed) {
    return {packed / 100'000'000, packed % 100'000'000 / 1'000'000, packed % 1'000'000 / 1000, packed % 1000};
}
