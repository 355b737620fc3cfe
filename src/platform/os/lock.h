// Advisory locks between processes. A lock ends with its object, or with its process.
#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "platform/os/files.h"

namespace os {

/// A lock on an existing file or directory. Two locks on one name exclude each other even within a process.
class Lock {
public:
    enum class Mode { Shared, Exclusive };

    /// Waits for its turn.
    static Lock Acquire(std::string_view name, Mode mode);
    /// Nothing while somebody else holds it.
    static std::optional<Lock> TryAcquire(std::string_view name, Mode mode);

private:
    explicit Lock(File file) : file_(std::move(file)) {}

    File file_;
};

}  // namespace os
