/*
 * Runs HTTP transfers on a thread of its own; orders and replies cross to and from it in vectors
 * under one lock. Hand and Drop leave an order and wake the thread. Each turn of Run swaps the
 * orders out, starts and removes exchanges, lets curl advance them, hands back the replies of
 * those that ended and recounts what is pending. The two waits sleep on that recount. The
 * exchanges need no lock, since only the thread reaches them.
 */
#include "engine/net/HttpWorker.h"

#include <algorithm>

namespace engine {

namespace {

/// The longest the thread sleeps with nothing to do; a handover or a stop wakes it at once.
constexpr int IdleWaitMilliseconds = 1000;

}

// _thread is the last member, so the lock, the lists and the curl group exist before Run starts.
HttpWorker::HttpWorker() : _thread([this] { Run(); }) {}

HttpWorker::~HttpWorker() {
    {
        const std::lock_guard held(_lock);
        _stopping = true;
    }
    // Cuts short a poll that could otherwise hold up the join for the whole idle wait.
    Wake();
    _thread.join();
}

void HttpWorker::Hand(Http::ExchangeId id, const HttpRequest& request) {
    {
        const std::lock_guard held(_lock);
        _handed.push_back({id, request});
        // Counted here too, so that a wait begun right after Hand does not see zero before the
        // thread's next turn.
        ++_connecting;
        ++_unanswered;
    }
    Wake();
}

void HttpWorker::Drop(Http::ExchangeId id) {
    {
        const std::lock_guard held(_lock);
        _dropped.push_back(id);
    }
    Wake();
}

bool HttpWorker::WaitUntilSettled(std::chrono::milliseconds limit) {
    std::unique_lock held(_lock);
    return _settled.wait_for(held, limit, [this] { return _connecting == 0; });
}

bool HttpWorker::WaitUntilAnswered(std::chrono::milliseconds limit) {
    std::unique_lock held(_lock);
    return _settled.wait_for(held, limit, [this] { return _unanswered == 0; });
}

std::vector<HttpWorker::Reply> HttpWorker::TakeReplies() {
    std::vector<Reply> taken;
    const std::lock_guard held(_lock);
    taken.swap(_replies);
    return taken;
}

void HttpWorker::Run() {
    std::vector<Handover> started;
    std::vector<Http::ExchangeId> dropped;
    while (TakeOrders(started, dropped)) {
        // Starting comes before removing: a request handed over and dropped between two turns is
        // then started and erased, instead of outliving its drop.
        Start(started);
        Remove(dropped);
        AdvanceTransfers();
        HandBackEnded();
        CountConnecting();
        // A wake-up sent before the poll begins still ends it, so an order left during this turn
        // is not kept waiting.
        curl_multi_poll(_group.get(), nullptr, 0, IdleWaitMilliseconds, nullptr);
    }
    // The exchanges go while the group they joined still exists.
    _exchanges.clear();
}

bool HttpWorker::TakeOrders(std::vector<Handover>& started, std::vector<Http::ExchangeId>& dropped) {
    const std::lock_guard held(_lock);
    // The thread's vectors come in empty, as Start and Remove clear them, so the swap also empties
    // the shared ones.
    started.swap(_handed);
    dropped.swap(_dropped);
    return !_stopping;
}

void HttpWorker::Start(std::vector<Handover>& started) {
    for (Handover& handover : started) {
        _exchanges.try_emplace(handover.Id, std::make_unique<HttpExchange>(_group.get(), handover.Request));
    }
    started.clear();
}

void HttpWorker::Remove(std::vector<Http::ExchangeId>& dropped) {
    for (const Http::ExchangeId id : dropped) {
        _exchanges.erase(id);
    }
    dropped.clear();
}

void HttpWorker::AdvanceTransfers() {
    int remaining = 0;
    curl_multi_perform(_group.get(), &remaining);
    while (const CURLMsg* message = curl_multi_info_read(_group.get(), &remaining)) {
        const CURLMsg done = *message;
        for (auto& [id, exchange] : _exchanges) {
            if (done.msg == CURLMSG_DONE && exchange->Owns(done.easy_handle)) {
                exchange->Finish(done.data.result);
            }
        }
    }
}

void HttpWorker::HandBackEnded() {
    std::vector<Reply> ended;
    for (auto entry = _exchanges.begin(); entry != _exchanges.end();) {
        if (entry->second->HasEnded()) {
            ended.emplace_back(entry->first, entry->second->TakeResponse());
            entry = _exchanges.erase(entry);
        } else {
            ++entry;
        }
    }
    if (ended.empty()) {
        return;
    }
    const std::lock_guard held(_lock);
    for (Reply& reply : ended) {
        _replies.push_back(std::move(reply));
    }
}

void HttpWorker::CountConnecting() {
    const auto connecting =
        std::ranges::count_if(_exchanges, [](const auto& entry) { return !entry.second->HasReachedServer(); });
    {
        const std::lock_guard held(_lock);
        // Requests handed over since TakeOrders count as well: two exchanges still connecting and
        // one new request give 3. This runs after HandBackEnded, so a waiter that sees zero
        // unanswered finds the replies in place.
        _connecting = static_cast<int>(connecting + _handed.size());
        _unanswered = static_cast<int>(_exchanges.size() + _handed.size());
    }
    _settled.notify_all();
}

void HttpWorker::Wake() {
    curl_multi_wakeup(_group.get());
}

}
