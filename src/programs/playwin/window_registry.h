// The extra windows that are open: panels and gauges.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>

#include "platform/windows/frame.h"

class TPMWindow {
public:
    virtual ~TPMWindow() = default;
    virtual windows::Frame& Frame() = 0;
    /// The screen-state records have changed.
    virtual void Refresh() = 0;
};

/// It is the broadcast list as well. Only BroadcastToWindows is for the display thread.
class WindowRegistry {
public:
    static constexpr std::size_t Capacity = 25;

    /// Keys that are typed in any of the windows go there.
    explicit WindowRegistry(windows::Frame& mainFrame) : mainFrame_(mainFrame) {}

    /// Nothing happens when the registry is full.
    void Open(const std::function<std::unique_ptr<TPMWindow>()>& create);
    /// Posts a refresh to every window, without waiting for it.
    void BroadcastToWindows();

private:
    void Refresh(int handle);
    void Close(int handle);

    windows::Frame& mainFrame_;
    int lastHandle_ = 0;  // never used twice, since a message may outlive its window
    std::mutex mutex_;    // the main thread alone changes the list, so it reads it without
    std::map<int, std::unique_ptr<TPMWindow>> windows_;
};
