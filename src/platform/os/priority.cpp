/*
 * Sets the calling thread's niceness relative to the value read at the first call.
 */
#include "platform/os/priority.h"

#include <sys/resource.h>
#include <unistd.h>

namespace os {

void SetThreadPriority(int steps) {
    static const int startingNiceness = getpriority(PRIO_PROCESS, 0);
    // Lower niceness runs sooner: from 0, 5 steps ahead is -5.
    setpriority(PRIO_PROCESS, gettid(), startingNiceness - steps);
}

}  // namespace os
