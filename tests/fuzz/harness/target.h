// What each fuzzer tells the driver. Its functions run in child processes, in a game directory of their own,
// so they may halt and may change any process-wide state.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct FuzzTarget {
    /// Fills the empty directory. Every input finds it as this leaves it.
    void (*LayOut)();
    std::vector<std::string> (*Seeds)();
    void (*Run)(std::string_view input);
    /// A change to any other file of the directory is a finding.
    bool (*MayChange)(std::string_view file);
    /// For libFuzzer's dictionary.
    std::vector<std::string> (*Words)() = nullptr;
    /// The input is a program. One that runs long is dropped, and is no finding.
    bool MayLoop = false;
};

extern const FuzzTarget Target;

/// Somebody is watching one input run.
inline bool ShowOutput = false;

/// Reads an input from its front. Past the end it gives zeros.
class Input {
public:
    explicit Input(std::string_view bytes) : rest_(bytes) {}

    std::string_view Bytes(std::size_t count) {
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(taken.size());
        return taken;
    }

    unsigned Number(int bytes = 1) {
        unsigned number = 0;
        for (const unsigned char byte : Bytes(bytes)) number = number << 8 | byte;
        return number;
    }

    const auto& OneOf(const auto& choices) { return choices[Number() % std::size(choices)]; }

    /// Up to the separator, which is skipped.
    std::string_view Until(char separator) {
        const std::string_view taken = Bytes(rest_.find(separator));
        Bytes(1);
        return taken;
    }

    std::string_view Rest() { return Bytes(rest_.size()); }

private:
    std::string_view rest_;
};
