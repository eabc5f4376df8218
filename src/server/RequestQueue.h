#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace server {

/// The one thread that runs the handlers, in the order the requests came. The network threads only read, parse
/// and write, so none of them ever waits for the database, and no request is overtaken by later ones.
class RequestQueue {
public:
    RequestQueue();
    ~RequestQueue();
    RequestQueue(const RequestQueue&) = delete;
    RequestQueue& operator=(const RequestQueue&) = delete;

    void Post(std::function<void()> work);
    /// Runs what is queued, then ends the thread. Later posts are dropped.
    void Stop();

private:
    void Run();

    std::mutex _lock;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _work;
    bool _stopping = false;
    std::thread _thread;
};

}
