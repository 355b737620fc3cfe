// Copies of the output in files: the maintenance report and the ranking bulletins.
#pragma once

#include <string>
#include <string_view>

enum class CaptureKind {
    PlainCapture,  // text and line ends
    AnsiCapture,   // the colour sequences too
};

/// Gathers the output while it lives, and replaces its file when it ends or the program stops. A capture of
/// the same kind that was running rests meanwhile. An empty file name captures nothing.
class Capture {
public:
    Capture(CaptureKind kind, std::string_view fileName);
    ~Capture();
    Capture(const Capture&) = delete;

private:
    CaptureKind kind_;
    bool running_;
};

void CaptureOutput(std::string_view text, bool isColorSequence);
