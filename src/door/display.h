// The seam to a program that draws the screen-state records itself, on a thread of its own.
#pragma once

#include <mutex>
#include <string>
#include <vector>

class LocalDisplay {
public:
    virtual ~LocalDisplay() = default;

    /// A screen-state record has changed.
    virtual void WakeDisplayThread() = 0;

    struct CacheReport {
        int IndexCounts[3]{};  // the entries of each bitmap library
        std::vector<std::string> CachedNames;
    };
    virtual CacheReport BitmapCache() = 0;
};

/// Null, as at the start, is a program without graphics.
void UseLocalDisplay(LocalDisplay* display);
bool HasLocalGraphics();
/// Call it after the status lock is given up.
void NotifyDisplayChanged();
/// Writes what the bitmap libraries and their cache hold; nothing without graphics.
void PrintBitmapCacheReport();

/// Held by the engine while it writes the screen-state records, and by whoever reads them. A thread may nest
/// it.
class StatusLock {
public:
    StatusLock() : guard_(mutex_) {}

private:
    static inline std::recursive_mutex mutex_;
    std::lock_guard<std::recursive_mutex> guard_;
};
