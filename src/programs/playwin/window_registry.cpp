/*
 * Keeps the open windows under handles and reaches them through posted messages that carry the
 * handle, not a pointer. A message that arrives after its window has closed finds no entry and
 * does nothing.
 */
#include "programs/playwin/window_registry.h"

#include "platform/windows/desktop.h"

void WindowRegistry::Open(const std::function<std::unique_ptr<TPMWindow>()>& create) {
    if (windows_.size() >= Capacity) return;
    auto window = create();
    const int handle = ++lastHandle_;
    // Closing is posted because erasing the window here would destroy it, and this callback with
    // it, while the callback still runs.
    window->Frame().OnClose = [this, handle] { windows::Post([this, handle] { Close(handle); }); };
    window->Frame().OnKey = [this](windows::Key key) {
        mainFrame_.TakeFocus();
        mainFrame_.OnKey(key);
    };
    {
        const std::scoped_lock lock(mutex_);
        windows_[handle] = std::move(window);
    }
    Refresh(handle);
}

void WindowRegistry::BroadcastToWindows() {
    const std::scoped_lock lock(mutex_);
    for (const auto& entry : windows_) windows::Post([this, handle = entry.first] { Refresh(handle); });
}

void WindowRegistry::Refresh(int handle) {
    if (const auto found = windows_.find(handle); found != windows_.end()) found->second->Refresh();
}

void WindowRegistry::Close(int handle) {
    const std::scoped_lock lock(mutex_);
    windows_.erase(handle);
}
