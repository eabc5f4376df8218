/*
 * Plays tweens and callbacks along one timeline. The building methods keep the items sorted by
 * start time and stretch the duration, and adding items is refused once the sequence has started.
 * Show turns a loop and a progress into a position on the timeline, passing through the loops
 * between, and Sweep moves the cursor there and visits the items in the direction of travel.
 */
#include "engine/tween/Sequence.h"

#include "engine/object/Log.h"

#include <algorithm>

namespace engine {
namespace {

/// A longer jump skips loops, an even number of them so that a yoyo keeps its direction.
constexpr int MostLoopsAtOnce = 1000;

}

Ref<Sequence> Sequence::Append(const Ref<Tween>& tween) {
    return Insert(_duration, tween);
}

Ref<Sequence> Sequence::Prepend(const Ref<Tween>& tween) {
    // An endless tween has no length to make room for; Insert rejects it before anything has been
    // shifted.
    if (tween && !tween->IsEndless()) {
        PrependInterval(tween->_delayLeft + tween->FullDuration());
    }
    return Insert(0.0f, tween);
}

Ref<Sequence> Sequence::Join(const Ref<Tween>& tween) {
    return Insert(_lastStart, tween);
}

Ref<Sequence> Sequence::Insert(float time, const Ref<Tween>& tween) {
    if (!tween) {
        return this;
    }
    if (tween->IsEndless() || tween->_nested || tween == this) {
        Throw("A sequence cannot take an endless tween, itself, or a tween of another sequence");
    }
    // The delay is left out here, so a joined tween counts only its own. At time 2 with a delay of
    // 0.5 and a length of 1, the item runs from 2.5 to 3.5, but Join starts at 2.
    _lastStart = std::max(time, 0.0f);
    const float start = _lastStart + tween->_delayLeft;
    Place({start, start + tween->FullDuration(), tween, {}});
    tween->_nested = true;
    return this;
}

Ref<Sequence> Sequence::AppendInterval(float seconds) {
    // A Join after this starts together with the interval, an Append after it.
    _lastStart = _duration;
    _duration += std::max(seconds, 0.0f);
    return this;
}

Ref<Sequence> Sequence::PrependInterval(float seconds) {
    const float shift = std::max(seconds, 0.0f);
    for (Item& item : _items) {
        item.Start += shift;
        item.End += shift;
    }
    _lastStart = 0.0f;
    _duration += shift;
    return this;
}

Ref<Sequence> Sequence::AppendCallback(Callback callback) {
    return InsertCallback(_duration, std::move(callback));
}

Ref<Sequence> Sequence::PrependCallback(Callback callback) {
    InsertCallback(0.0f, std::move(callback));
    // InsertCallback put the new item last among those that start at 0; the rotation brings it to
    // the front.
    const auto afterIt = std::ranges::upper_bound(_items, 0.0f, {}, &Item::Start);
    std::rotate(_items.begin(), afterIt - 1, afterIt);
    return this;
}

Ref<Sequence> Sequence::InsertCallback(float time, Callback callback) {
    const float start = std::max(time, 0.0f);
    Place({start, start, {}, std::move(callback)});
    return this;
}

void Sequence::Place(Item item) {
    if (_started) {
        Throw("A sequence cannot be added to once it has started");
    }
    _duration = std::max(_duration, item.End);
    // Items with the same start stay in the order in which they were added.
    const auto place = std::ranges::upper_bound(_items, item.Start, {}, &Item::Start);
    _items.insert(place, std::move(item));
}

void Sequence::Show(int loop, float progress) {
    const int skipped = std::max(loop - _shownLoop - MostLoopsAtOnce, 0);
    _shownLoop += skipped - skipped % 2;
    // Read before the loop below, which makes both numbers equal. After a step back to an earlier
    // loop the last sweep runs no callbacks.
    const bool staysOrGoesOn = loop >= _shownLoop;
    while (_shownLoop != loop && IsActive()) {
        EnterLoop(_shownLoop + (loop > _shownLoop ? 1 : -1));
    }
    if (progress < 0.0f) {
        Sweep(BeforeStart, false);
        return;
    }
    const bool backwards = RunsBackwards(loop);
    // In a backward loop of 4 seconds, a progress of 0.25 is position 3. Callbacks run only when
    // the cursor moves the way the loop plays.
    const float to = (backwards ? 1.0f - progress : progress) * _duration;
    Sweep(to, staysOrGoesOn && (backwards ? to <= _cursor : to >= _cursor));
}

/// Finishes the loop on show and gets the children ready for its neighbour.
void Sequence::EnterLoop(int loop) {
    const bool goesOn = loop > _shownLoop;
    // Going on ends a forward loop at the duration and a backward one at 0; going back returns
    // each to the side it started from, without callbacks.
    Sweep(goesOn != RunsBackwards(_shownLoop) ? _duration : 0.0f, goesOn);
    _shownLoop = loop;
    if (_loopType == LoopType::Incremental) {
        Carry(goesOn ? 1 : -1);
    }
    // A yoyo's next loop starts where this one ended; the others must be rewound. Going on, the
    // cursor goes before the start rather than to 0, or a callback at 0 would not count as passed
    // again.
    if (_loopType != LoopType::Yoyo) {
        Sweep(goesOn ? BeforeStart : _duration, false);
    }
}

void Sequence::Carry(int runs) {
    for (const Item& item : _items) {
        // An inner sequence hands the shift on to its own children.
        if (const Ref<Sequence> inner = Cast<Sequence>(item.Child)) {
            inner->Carry(runs);
        } else if (item.Child) {
            item.Child->_carriedRuns += runs;
        }
    }
}

void Sequence::Sweep(float to, bool withCallbacks) {
    // The target is stored before any visit, so a callback that moves the sequence changes _cursor
    // and the loop below notices.
    const float from = std::exchange(_cursor, to);
    const size_t count = _items.size();
    // A callback that kills the sequence or moves it elsewhere ends this sweep.
    for (size_t step = 0; step < count && IsActive() && _cursor == to; ++step) {
        // Moving back visits the items in reverse, so that where tweens share a target the
        // earliest has the last word.
        Visit(_items[to >= from ? step : count - 1 - step], from, to, withCallbacks);
    }
}

void Sequence::Visit(const Item& item, float from, float to, bool withCallbacks) {
    if (item.Child) {
        // A child that the sweep jumps over is still moved, to its end or to before its start; one
        // outside the swept range is not touched.
        if (item.Start <= std::max(from, to) && item.End >= std::min(from, to)) {
            item.Child->MoveTo(to >= item.End ? item.Child->FullDuration() : to - item.Start);
        }
        return;
    }
    // The position left behind is excluded and the one reached is included, so a callback at 2
    // runs on the way from 1 to 2 but not again from 2 to 3.
    const bool passed = to >= from ? from < item.Start && item.Start <= to : to <= item.Start && item.Start < from;
    if (passed && withCallbacks && item.Action) {
        Guard(item.Action);
    }
}

void Sequence::Release() {
    Tween::Release();
    // The list is emptied first, so a call that leads back here finds no children to release
    // twice.
    for (const Item& item : std::exchange(_items, {})) {
        if (item.Child) {
            item.Child->Release();
        }
    }
}

}
