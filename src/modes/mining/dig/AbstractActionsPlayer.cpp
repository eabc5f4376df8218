/*
 * Keeps a queue sorted by due time and runs its front while the clock has reached it.
 */
#include "modes/mining/dig/AbstractActionsPlayer.h"

namespace game {

void AbstractActionsPlayer::EnqueueAction(float delay, std::function<void()> action) {
    // An action due at 2.0 but run at 2.3 that queues a delay of 0.5 gets 2.5, not 2.8, so late
    // frames don't stretch chains.
    const float now = _playingAction ? _playingAction->Time : GetEnqueueTime();
    ActionHandler handler{now + delay, std::move(action)};
    auto place = _actions.end();
    // Strictly greater, so equal times keep their queueing order.
    while (place != _actions.begin() && std::prev(place)->Time > handler.Time) {
        --place;
    }
    _actions.insert(place, std::move(handler));
}

void AbstractActionsPlayer::ProcessActions() {
    if (_playingAction || _actions.empty()) {
        return;
    }
    while (!_actions.empty() && GetRealTime() >= _actions.front().Time) {
        RunFirst();
    }
    if (_actions.empty()) {
        ClearRealTime();
    }
}

void AbstractActionsPlayer::RunFirst() {
    // Taken out first, because the action may itself insert into the queue.
    _playingAction = std::move(_actions.front());
    _actions.pop_front();
    // A throwing action must not leave the player believing it still runs, or it would never run anything again.
    struct ClearPlaying {
        std::optional<ActionHandler>& Playing;
        ~ClearPlaying() { Playing.reset(); }
    } clear{_playingAction};
    _playingAction->Action();
}

}
