/*
 * Runs posted work one piece at a time on its own thread: Post appends under the lock and wakes
 * Run, which takes the oldest piece.
 */
#include "server/RequestQueue.h"

#include <pthread.h>

namespace server {

// The thread is the last member declared, so the lock and the queue exist before Run uses them.
RequestQueue::RequestQueue() : _thread([this] { Run(); }) {}

RequestQueue::~RequestQueue() {
    Stop();
}

void RequestQueue::Post(std::function<void()> work) {
    {
        std::lock_guard lock(_lock);
        if (_stopping) {
            return;
        }
        _work.push_back(std::move(work));
    }
    _wake.notify_one();
}

void RequestQueue::Stop() {
    {
        std::lock_guard lock(_lock);
        _stopping = true;
    }
    _wake.notify_one();
    // The destructor calls Stop again after an explicit one.
    if (_thread.joinable()) {
        _thread.join();
    }
}

void RequestQueue::Run() {
    // Named, so that a profile or a look at the process tells the database thread from the network threads.
    pthread_setname_np(pthread_self(), "database");
    std::unique_lock lock(_lock);
    while (true) {
        _wake.wait(lock, [this] { return _stopping || !_work.empty(); });
        // Woken with nothing queued means stopping.
        if (_work.empty()) {
            return;
        }
        std::function<void()> work = std::move(_work.front());
        _work.pop_front();
        // Unlocked, so that Post need not wait for the work.
        lock.unlock();
        work();
        lock.lock();
    }
}

}
