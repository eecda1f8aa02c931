#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

/// Runs tasks one after another on a thread of its own. Destroying it waits for the running task and drops the rest.
class WorkerThread {
public:
    WorkerThread();
    ~WorkerThread();

    void enqueue(std::function<void()> task);
    /// True when every task has returned.
    bool isIdle() const;

private:
    void run();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    /// The running task stays at the front until it has returned.
    std::deque<std::function<void()>> tasks_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace engine
