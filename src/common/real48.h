// The 6-byte real of the setup record and of script variables.
#pragma once

#include <cstdint>

/// An exponent byte with bias 129 (0: the value is zero), 39 bits of fraction, and the sign on top.
struct Real48 {
    std::uint8_t Bytes[6]{};

    /// What is too small becomes zero, what is too large the largest value.
    static Real48 From(double value);
    double get() const;
};
