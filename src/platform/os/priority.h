// How eagerly the host runs a thread.
#pragma once

namespace os {

/// Puts the calling thread that many steps ahead of where the process started; threads that it starts later
/// inherit it. The host may refuse, and most do unless the program runs as root.
void SetThreadPriority(int steps);

}  // namespace os
