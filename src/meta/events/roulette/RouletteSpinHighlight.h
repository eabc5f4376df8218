#pragma once

#include "meta/events/roulette/RouletteSpinAnimation.h"

#include <cstdint>
#include <vector>

namespace game {

/// The highlight of a roulette screen over its positions, shared by the roulette and the roulette wheel: it runs a
/// spin to its stop position, marks the drawn positions while they are confirmed, and leaves the screen to decide
/// where a spin starts and what follows a confirmation. View is the position's view, with SetSelected, FadeOut and
/// ConfirmSelected.
template <class View>
class RouletteSpinHighlight {
public:
    RouletteSpinAnimation SpinAnimData;
    RouletteConfirmAnimation ConfirmAnimData;
    std::int32_t SelectedIndex = 0;
    float ConfirmTime = 0;

    explicit RouletteSpinHighlight(const std::vector<Handle<View>>& views) : _views(views) {}

    std::int32_t Count() const { return static_cast<std::int32_t>(_views.size()); }
    bool IsBusy() const { return SpinAnimData.IsProcessing || ConfirmAnimData.IsProcessing; }

    /// Sets the view that shows that position, wrapped round the wheel.
    void SetSelected(std::int32_t position, bool selected) {
        if (Count() > 0) {
            At(RouletteSpinAnimation::Wrap(position, Count()))->SetSelected(selected);
        }
    }

    /// Runs from start to stopIndex: spinTime at full speed, then stopTime of even braking.
    void Start(float start, float spinTime, float speed, float stopTime, std::int32_t stopIndex,
               Ref<ReceivedRewards> rewards) {
        SpinAnimData = {.IsProcessing = true,
                        .ElapsedTime = 0,
                        .SelectedIndex = RouletteSpinAnimation::RoundToEven(start),
                        .Speed = speed,
                        .SpinTime = spinTime,
                        .StopTime = stopTime,
                        .TotalTime = spinTime + stopTime,
                        .Acceleration = RouletteSpinAnimation::Braking(speed, stopTime),
                        .StartIndex = start,
                        .StopIndex = stopIndex,
                        .ReceivedRewards = std::move(rewards)};
        SelectedIndex = SpinAnimData.SelectedIndex;
        SetSelected(SelectedIndex, true);
    }

    /// Moves the highlight on by the frame's time; at the end of the run the stop position is confirmed.
    void StepSpin(float delta) {
        if (!SpinAnimData.IsProcessing) {
            return;
        }
        SpinAnimData.ElapsedTime += delta;
        if (SpinAnimData.ElapsedTime >= SpinAnimData.TotalTime) {
            JumpToConfirm();
            return;
        }
        const std::int32_t position = RouletteSpinAnimation::RoundToEven(SpinAnimData.Position());
        if (position == SelectedIndex || Count() == 0) {
            return;
        }
        At(RouletteSpinAnimation::Wrap(SelectedIndex, Count()))->FadeOut();
        At(RouletteSpinAnimation::Wrap(position, Count()))->SetSelected(true);
        SelectedIndex = position;
        SpinAnimData.SelectedIndex = position;
    }

    /// Ends a running spin at once, its highlighted view deselected.
    void FinishSpin() {
        if (!SpinAnimData.IsProcessing) {
            return;
        }
        SetSelected(SelectedIndex, false);
        SpinAnimData = {};
    }

    /// Skips the rest of the running spin to the confirmation of its stop position.
    void JumpToConfirm() {
        const std::int32_t stopIndex = SpinAnimData.StopIndex;
        const Ref<ReceivedRewards> rewards = SpinAnimData.ReceivedRewards;
        StartConfirm({stopIndex}, rewards);
    }

    void StartConfirm(std::vector<std::int32_t> positions, Ref<ReceivedRewards> rewards) {
        FinishSpin();
        ConfirmAnimData = {.IsProcessing = true,
                           .ElapsedTime = 0,
                           .ConfirmTime = ConfirmTime,
                           .RewardIndexes = std::move(positions),
                           .ReceivedRewards = std::move(rewards)};
        for (const std::int32_t position : ConfirmAnimData.RewardIndexes) {
            if (position >= 0 && position < Count()) {
                At(position)->ConfirmSelected();
            }
        }
    }

    /// True on the frame the confirmation has run its time; the screen then completes it.
    bool StepConfirm(float delta) {
        if (!ConfirmAnimData.IsProcessing) {
            return false;
        }
        ConfirmAnimData.ElapsedTime += delta;
        return ConfirmAnimData.ElapsedTime >= ConfirmAnimData.ConfirmTime;
    }

    /// Every confirmed position's view: selected when it is the given position, else deselected.
    void SettleConfirmed(std::int32_t selected) {
        for (const std::int32_t position : ConfirmAnimData.RewardIndexes) {
            if (position >= 0 && position < Count()) {
                At(position)->SetSelected(position == selected);
            }
        }
    }

private:
    const Handle<View>& At(std::int32_t index) const { return _views[static_cast<std::size_t>(index)]; }

    const std::vector<Handle<View>>& _views;
};

}
