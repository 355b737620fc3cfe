// Advisory locks between processes. A lock ends with its object, or with its process.
#pragma once

#include <cstdint>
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
    /// An exclusive lock on some bytes of a file, such as one record; nothing while somebody else holds any
    /// of them. Whole-file locks do not meet it, and closing another descriptor of the file keeps it.
    static std::optional<Lock> TryAcquireBytes(std::string_view name, std::int64_t offset,
                                               std::int64_t length);

private:
    explicit Lock(File file) : file_(std::move(file)) {}

    File file_;
};

}  // namespace os
