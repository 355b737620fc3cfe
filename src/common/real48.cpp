/*
 * Converts between double and six bytes: the exponent, then the mantissa from its low byte up. 1.0
 * gives 129 and five zeros; -1.0 differs only in its last byte, 0x80.
 */
#include "common/real48.h"

#include <cmath>

namespace {

constexpr int ExponentBias = 129;
constexpr int FractionBits = 39;
/// The sign takes the place of the hidden leading 1.
constexpr std::uint64_t TopBit = std::uint64_t{1} << FractionBits;

}  // namespace

Real48 Real48::From(double value) {
    if (value == 0 || std::isnan(value)) return {};
    int exponent = 0;
    // The cap makes infinity finite, since frexp leaves its exponent unspecified.
    const double fraction = std::frexp(std::fmin(std::fabs(value), 1e300), &exponent);
    auto mantissa = static_cast<std::uint64_t>(std::nearbyint(std::ldexp(fraction, FractionBits + 1)));
    exponent += ExponentBias - 1;
    // Rounding carried a fraction just below 1 up to 2^40, one bit too wide, so it is halved.
    if (mantissa == 2 * TopBit) {
        mantissa = TopBit;
        ++exponent;
    }
    if (exponent < 1) return {};
    if (exponent > 255) {
        exponent = 255;
        mantissa = 2 * TopBit - 1;
    }
    // A negative value keeps its leading 1, which then reads as the sign.
    if (value > 0) mantissa -= TopBit;

    Real48 real{{static_cast<std::uint8_t>(exponent)}};
    for (int i = 1; i <= 5; ++i) real.Bytes[i] = mantissa >> (8 * (i - 1));
    return real;
}

double Real48::get() const {
    if (Bytes[0] == 0) return 0;
    std::uint64_t stored = 0;
    for (int i = 1; i <= 5; ++i) stored |= std::uint64_t{Bytes[i]} << (8 * (i - 1));
    const double size = std::ldexp(stored | TopBit, Bytes[0] - ExponentBias - FractionBits);
    return stored & TopBit ? -size : size;
}
