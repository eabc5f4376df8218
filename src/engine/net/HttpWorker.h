#pragma once

#include "engine/net/Http.h"
#include "engine/net/HttpExchange.h"

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace engine {

/// The thread of the HTTP client, private to it. It owns the transfers: it takes the requests handed over, compresses
/// the bodies that ask for it, advances every transfer as its sockets allow, and keeps the replies of those that
/// ended until the main thread takes them. It never sees a completion; destroying it stops and joins the thread,
/// dropping the transfers under way.
class HttpWorker {
public:
    using Reply = std::pair<Http::ExchangeId, HttpResponse>;

    HttpWorker();
    HttpWorker(const HttpWorker&) = delete;
    HttpWorker& operator=(const HttpWorker&) = delete;
    ~HttpWorker();

    void Hand(Http::ExchangeId id, const HttpRequest& request);
    /// The transfer is dropped and its reply never comes.
    void Drop(Http::ExchangeId id);
    /// The replies that came since the last call, in the order they came.
    std::vector<Reply> TakeReplies();
    /// Waits until every transfer has ended or reached its server, or the limit has passed; true in the first case.
    bool WaitUntilSettled(std::chrono::milliseconds limit);
    /// Waits until every transfer has ended, its reply ready to take, or the limit has passed; true in the first case.
    bool WaitUntilAnswered(std::chrono::milliseconds limit);

private:
    struct Handover {
        Http::ExchangeId Id = 0;
        HttpRequest Request;
    };

    void Run();
    /// Takes what the main thread left under the lock; false once the worker is to stop.
    bool TakeOrders(std::vector<Handover>& started, std::vector<Http::ExchangeId>& dropped);
    void Start(std::vector<Handover>& started);
    void Remove(std::vector<Http::ExchangeId>& dropped);
    void AdvanceTransfers();
    void HandBackEnded();
    /// Counts the transfers that have neither ended nor reached their servers, and those that have not ended, those
    /// handed over included.
    void CountConnecting();
    void Wake();

    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> _group{curl_multi_init(), curl_multi_cleanup};
    /// Touched by the worker's thread only.
    std::map<Http::ExchangeId, std::unique_ptr<HttpExchange>> _exchanges;

    std::mutex _lock;
    std::vector<Handover> _handed;
    std::vector<Http::ExchangeId> _dropped;
    std::vector<Reply> _replies;
    /// Handed over, and neither ended, dropped nor connected to the server, as of the thread's last turn.
    int _connecting = 0;
    /// Handed over, and neither ended nor dropped, as of the thread's last turn.
    int _unanswered = 0;
    std::condition_variable _settled;
    bool _stopping = false;

    std::thread _thread;
};

}
