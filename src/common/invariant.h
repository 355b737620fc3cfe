// What the code holds true everywhere, checked in the builds that the tests run under.
#pragma once

#include <string_view>

/// The sanitize and fuzz builds, which are built with the library's own assertions, stop at a broken
/// invariant; a board's build goes on as the code that found it decides.
#ifdef _GLIBCXX_ASSERTIONS
inline constexpr bool InvariantsChecked = true;
#else
inline constexpr bool InvariantsChecked = false;
#endif

/// Where invariants are checked, stops the program with the reason when it does not hold. Returns whether
/// it holds.
bool Invariant(bool holds, std::string_view reason);
