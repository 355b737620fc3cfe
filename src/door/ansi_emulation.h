// The small ANSI terminal that shows on the local screen what the caller's terminal shows.
#pragma once

#include <string>
#include <string_view>

/// A sequence may be split between calls.
class AnsiEmulation {
public:
    void Write(std::string_view bytes);

private:
    enum class State { Text, AfterEscape, InSequence };

    /// What the parameters of one colour sequence have done.
    struct Marks {
        bool Reset = false, Attribute = false, Foreground = false, Background = false;
    };

    void Collect(char byte);
    void ExecuteEscapeSequence(char command, std::string_view parameters);
    void ApplyColors(std::string_view parameters);
    void ApplySgrParameter(int parameter, Marks& marks);
    void ShowForeground(bool bright, bool blinking) const;

    State state_ = State::Text;
    std::string escapeBuffer_;
    bool bold_ = false, blink_ = false;
    int foreground_ = 7;  // ANSI's number
    int savedX_ = 1, savedY_ = 1;
};
