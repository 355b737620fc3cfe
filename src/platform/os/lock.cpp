#include "platform/os/lock.h"

#include <sys/file.h>

#include <cerrno>

namespace os {
namespace {

bool Take(const File& file, Lock::Mode mode, int options) {
    while (flock(file.Descriptor(), (mode == Lock::Mode::Shared ? LOCK_SH : LOCK_EX) | options) != 0) {
        if (errno == EWOULDBLOCK) return false;
        if (errno != EINTR) FailOnFile(file.Name(), errno);
    }
    return true;
}

}  // namespace

Lock Lock::Acquire(std::string_view name, Mode mode) {
    File file = File::Open(name);
    Take(file, mode, 0);
    return Lock(std::move(file));
}

std::optional<Lock> Lock::TryAcquire(std::string_view name, Mode mode) {
    File file = File::Open(name);
    if (!Take(file, mode, LOCK_NB)) return {};
    return Lock(std::move(file));
}

}  // namespace os
