// The run-length code of both picture libraries and of PICTEL packets. A control byte c of at most 128 is
// followed by c literal bytes, a larger one by one byte that stands c - 128 times.
#pragma once

#include <optional>
#include <string>
#include <string_view>

std::string RleEncode(std::string_view bytes);
/// Nothing when the code is cut short or unpacks to more than maxSize bytes.
std::optional<std::string> RleDecode(std::string_view packed, std::size_t maxSize);
