// A console that lives in memory only. Others add a way to see it and a keyboard.
#pragma once

#include <deque>

#include "platform/console/console.h"
#include "platform/console/screen.h"

namespace console {

/// By itself it shows nothing and has no keys: the console of a node whose standard streams are the caller's.
class GridConsole : public Console {
public:
    void Write(std::string_view text) override { screen_.Write(text); }
    void TextColor(int color) override;
    void TextBackground(int color) override;
    void Window(int left, int top, int right, int bottom) override {
        screen_.Window(left, top, right, bottom);
    }
    void GotoXY(int x, int y) override { screen_.GotoXY(x, y); }
    int WhereX() const override { return screen_.Where().X; }
    int WhereY() const override { return screen_.Where().Y; }
    void ClrEol() override { screen_.ClrEol(); }
    void ClrScr() override { screen_.ClrScr(); }

    bool KeyPressed() override;
    char ReadKey() override;
    bool KeyboardClosed() const override { return keys_.empty() && KeyDescriptor() < 0; }

    void Show() override {}
    void Wait(os::Milliseconds limit, int otherDescriptor) override;
    bool IsScreen() const override { return false; }

    Screen& Grid() { return screen_; }
    void QueueKey(char key) { keys_.push_back(key); }

protected:
    /// Queues the keys that have arrived, without waiting.
    virtual void FetchKeys() {}
    /// Where keys arrive; -1 when no more will.
    virtual int KeyDescriptor() const { return -1; }

private:
    Screen screen_;
    std::deque<char> keys_;
};

}  // namespace console
