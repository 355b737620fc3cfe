/*
 * Runs a pass on its own thread when woken. Wake, SetPriority and Stop leave their requests in
 * fields under one mutex, and Run takes them up between passes. The mutex is free during a pass,
 * so Wake need not wait for the pass to end.
 */
#include "programs/playwin/update_thread.h"

#include "platform/os/priority.h"

namespace {

/// A game that halts while it holds the status lock leaves the pass waiting for ever.
constexpr std::chrono::seconds StopPatience{10};

}  // namespace

void UpdateThread::Start(std::function<void()> pass) {
    thread_ = std::thread([this, pass = std::move(pass)] { Run(pass); });
}

void UpdateThread::Run(const std::function<void()>& pass) {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [&] { return signalled_ || stopping_; });
        if (stopping_) break;
        // Cleared before the pass, so that a wake-up during it is kept.
        signalled_ = false;
        os::SetThreadPriority(priority_);
        lock.unlock();
        pass();
        lock.lock();
    }
    stopped_ = true;
    changed_.notify_all();
}

void UpdateThread::Wake() {
    const std::scoped_lock lock(mutex_);
    signalled_ = true;
    changed_.notify_all();
}

void UpdateThread::SetPriority(int steps) {
    const std::scoped_lock lock(mutex_);
    priority_ = steps;
}

void UpdateThread::Stop() {
    // Covers a thread that was never started and a second call, such as the destructor's.
    if (!thread_.joinable()) return;
    std::unique_lock lock(mutex_);
    stopping_ = true;
    changed_.notify_all();
    changed_.wait_for(lock, StopPatience, [&] { return stopped_; }) ? thread_.join() : thread_.detach();
}
