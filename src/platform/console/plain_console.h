// The console without a terminal: plain UTF-8 lines on standard output, and keys from standard input.
#pragma once

#include "platform/console/grid_console.h"

namespace console {

class PlainConsole final : public GridConsole {
public:
    void Write(std::string_view text) override;
    void GotoXY(int x, int y) override;
    void ClrScr() override;
    void Show() override;
    /// While silent, it keeps the screen in memory only.
    void Silence(bool silent);

private:
    void FetchKeys() override;
    int KeyDescriptor() const override;
    void EndLine();

    bool lineOpen_ = false;
    bool carriageReturned_ = false;
    bool inputEnded_ = false;
    bool silent_ = false;
    char lastKey_ = 0;
};

}  // namespace console
