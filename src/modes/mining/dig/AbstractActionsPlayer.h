#pragma once

#include <deque>
#include <functional>
#include <optional>

namespace game {

/// The timed actions of a field: damage queued by tools and chain reactions, run in time order. An action queued
/// by a running action is timed from that action's scheduled time, not from the clock.
class AbstractActionsPlayer {
public:
    struct ActionHandler {
        float Time = 0.0f;
        std::function<void()> Action;
    };

    virtual ~AbstractActionsPlayer() = default;

    /// The player's clock, in seconds.
    virtual float GetRealTime() const = 0;
    /// Called when the queue has emptied.
    virtual void ClearRealTime() = 0;

    /// Due delay seconds after the current time; equal times run in the order they were queued.
    void EnqueueAction(float delay, std::function<void()> action);
    /// Runs the due actions; a call from inside a running action does nothing.
    void ProcessActions();
    bool HasActions() const { return !_actions.empty(); }
    /// The action being run; none between actions.
    const ActionHandler* PlayingAction() const { return _playingAction ? &*_playingAction : nullptr; }
    const std::deque<ActionHandler>& Actions() const { return _actions; }

protected:
    std::deque<ActionHandler> _actions;  ///< Sorted by Time, ascending.

    /// The time that a delay queued from outside a running action counts from.
    virtual float GetEnqueueTime() const { return GetRealTime(); }

private:
    std::optional<ActionHandler> _playingAction;

    void RunFirst();
};

}
