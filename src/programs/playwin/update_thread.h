// The display-update thread, which redraws the views while the main thread is busy with the game.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

class UpdateThread {
public:
    UpdateThread() = default;
    ~UpdateThread() { Stop(); }

    void Start(std::function<void()> pass);
    /// However many wake-ups come during a pass, one more pass follows.
    void Wake();
    /// In steps ahead of the process's starting priority.
    void SetPriority(int steps);
    /// Lets the running pass end.
    void Stop();

private:
    void Run(const std::function<void()>& pass);

    std::mutex mutex_;
    std::condition_variable changed_;
    bool signalled_ = false, stopping_ = false, stopped_ = false;
    int priority_ = 0;
    std::thread thread_;
};
