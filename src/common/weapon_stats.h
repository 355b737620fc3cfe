// The figures that a weapon packs into the decimal digits of its Var1.
#pragma once

#include <cstdint>

struct ItemStats {
    int Top = 0;   // only scripts give it a meaning
    int Kind = 0;  // of its ammunition; 0: it needs none
    int Min = 0, Max = 0;
};

constexpr ItemStats UnpackItemStats(std::int32_t packed) {
    return {packed / 100'000'000, packed % 100'000'000 / 1'000'000, packed % 1'000'000 / 1000, packed % 1000};
}
