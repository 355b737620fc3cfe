#include "common/run_length.h"

#include <algorithm>

namespace {

constexpr std::size_t RunMark = 128;
constexpr std::size_t LongestGroup = 127;

std::size_t RunLength(std::string_view bytes) {
    const std::string_view group = bytes.substr(0, LongestGroup);
    return std::min(group.find_first_not_of(group[0]), group.size());
}

/// Up to the first three equal bytes. A group that is full before their second keeps their first.
std::size_t LiteralLength(std::string_view bytes) {
    const std::size_t limit = std::min(bytes.size(), LongestGroup);
    for (std::size_t length = 1; length + 1 < limit; ++length) {
        if (RunLength(bytes.substr(length, 3)) == 3) return length;
    }
    return limit;
}

}  // namespace

std::string RleEncode(std::string_view bytes) {
    std::string packed;
    while (!bytes.empty()) {
        const std::size_t shortestRun = packed.empty() ? 2 : 3;
        std::size_t length = RunLength(bytes);
        if (length >= shortestRun) {
            packed += static_cast<char>(RunMark + length);
            packed += bytes[0];
        } else {
            length = LiteralLength(bytes);
            packed += static_cast<char>(length);
            packed += bytes.substr(0, length);
        }
        bytes.remove_prefix(length);
    }
    return packed;
}

std::optional<std::string> RleDecode(std::string_view packed, std::size_t maxSize) {
    std::string bytes;
    while (!packed.empty()) {
        const std::size_t control = static_cast<unsigned char>(packed[0]);
        const std::size_t operandSize = control > RunMark ? 1 : control;
        if (packed.size() <= operandSize) return {};
        if (control > RunMark) {
            bytes.append(control - RunMark, packed[1]);
        } else {
            bytes += packed.substr(1, control);
        }
        if (bytes.size() > maxSize) return {};
        packed.remove_prefix(1 + operandSize);
    }
    return bytes;
}
