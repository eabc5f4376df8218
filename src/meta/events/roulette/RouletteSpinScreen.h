#pragma once

#include "engine/scene/Time.h"
#include "meta/events/roulette/RouletteScreen.h"
#include "meta/events/roulette/RouletteSpinHighlight.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace game {

/// A roulette screen whose spins run a highlight over its positions, as the roulette and the roulette wheel do: a
/// press queues spins, each queued spin runs the highlight to the drawn position and confirms it, and closing its
/// rewards runs the next; with skipping on the rest of the queue is made at once and its positions confirmed
/// together. The screen says how one queued spin is made (PerformQueuedSpin), where a run starts
/// (StartSpinAnimation) and how a confirmation ends (CompleteConfirmAnimation). View is a position's view.
template <class Event, class View>
class RouletteSpinScreen : public RouletteScreen<Event> {
public:
    /// The spin and confirm animations and the highlighted position.
    RouletteSpinHighlight<View> Highlight;

    /// views are the screen's own positions, which outlive the highlight.
    explicit RouletteSpinScreen(const std::vector<Handle<View>>& views) : Highlight(views) {}

    bool InteractionLockedByAnimation() const { return this->HasSpinsToPerform() || Highlight.IsBusy(); }

protected:
    /// Makes one spin of the queued kind; false when the event allows none. position is the drawn position.
    virtual bool PerformQueuedSpin(std::int32_t& position, Ref<ReceivedRewards>& rewards) = 0;
    virtual void StartSpinAnimation(std::int32_t stopIndex, Ref<ReceivedRewards> rewards) = 0;
    virtual void CompleteConfirmAnimation() = 0;
    /// Before the positions of a queue made at once are confirmed.
    virtual void BeforeConfirmingAll() {}

    bool IsScreenLocked() const override { return InteractionLockedByAnimation(); }
    bool RunShowing() const override { return Highlight.SpinAnimData.IsProcessing; }
    bool EndShowing() const override { return Highlight.ConfirmAnimData.IsProcessing; }
    void SkipRun() override { Highlight.JumpToConfirm(); }

    void EachFrame() override {
        this->DoubleTap.Tick(engine::Time::UnscaledDelta());
        Highlight.StepSpin(engine::Time::Delta());
        if (Highlight.StepConfirm(engine::Time::Delta())) {
            CompleteConfirmAnimation();
        }
        this->RefreshTimer();
    }

    /// With skipping on, the rest of the queue at once; otherwise its next spin, animated.
    void PerformSpinsIfNeeded() override {
        if (!this->HasProfile() || this->PerformSpinsCount <= 0) {
            return;
        }
        if (this->ScreenEvent().SkipAnimations() || this->SkipAnimationsOnce) {
            this->SkipAnimationsOnce = false;
            PerformAllSpins();
            return;
        }
        PerformAnimatedSpin();
    }

    /// The confirmed spin's rewards, then the next of the queue; at once when they gave nothing to show.
    void ShowRewardsThenRunQueue(const Ref<ReceivedRewards>& rewards) {
        const Handle<RouletteSpinScreen> self = this;
        const auto runQueue = [self] {
            if (self) {
                self->PerformSpinsIfNeeded();
            }
        };
        if (rewards && !rewards->GetList().empty()) {
            UI::ShowRewards(rewards.Get(), {}, runQueue);
        } else {
            runQueue();
        }
    }

private:
    /// The queue's next spin; the queue empties when the event allows no more.
    void PerformAnimatedSpin() {
        std::int32_t position = 0;
        Ref<ReceivedRewards> rewards;
        if (!PerformQueuedSpin(position, rewards)) {
            this->PerformSpinsCount = 0;
            this->RefreshAll();
            return;
        }
        this->PerformSpinsCount -= 1;
        this->RefreshChipsAmount();
        this->RefreshSpinButtons();
        StartSpinAnimation(position, std::move(rewards));
    }

    /// Every queued spin the event allows, their rewards merged and their positions confirmed together.
    void PerformAllSpins() {
        std::vector<std::int32_t> positions;
        const Ref<ReceivedRewards> merged = New<ReceivedRewards>();
        std::int32_t performed = 0;
        std::int32_t position = 0;
        Ref<ReceivedRewards> rewards;
        while (performed < this->PerformSpinsCount && PerformQueuedSpin(position, rewards)) {
            performed += 1;
            if (std::find(positions.begin(), positions.end(), position) == positions.end()) {
                positions.push_back(position);
            }
            if (rewards) {
                merged->Add(*rewards);
            }
        }
        this->PerformSpinsCount = 0;
        if (performed == 0) {
            this->RefreshAll();
            return;
        }
        this->RefreshChipsAmount();
        this->RefreshSpinButtons();
        BeforeConfirmingAll();
        Highlight.StartConfirm(std::move(positions), merged);
    }
};

}
