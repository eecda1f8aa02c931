/*
 * Runs queued tasks in order on one thread; a mutex guards the queue and the stop flag, and a
 * condition variable wakes the loop.
 */
#include "engine/core/WorkerThread.h"

namespace engine {

WorkerThread::WorkerThread() : thread_([this] { run(); }) {}

WorkerThread::~WorkerThread() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void WorkerThread::enqueue(std::function<void()> task) {
    const std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
    wake_.notify_one();
}

bool WorkerThread::isIdle() const {
    const std::lock_guard lock(mutex_);
    return tasks_.empty();
}

void WorkerThread::run() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
        if (stopping_) return;
        const std::function<void()>& task = tasks_.front();
        // Released while the task runs, so that others can enqueue. The reference holds, as
        // push_back moves no element of a deque.
        lock.unlock();
        task();
        lock.lock();
        tasks_.pop_front();
    }
}

}  // namespace engine
