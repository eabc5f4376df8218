#pragma once

#include "battle/behaviours/level/Condition.h"
#include "battle/runtime/hud/WaveProgressUI.h"

namespace game {

/// A condition that is met when a count reaches a target. It can drive a progress bar, which then keeps it alive.
class CountingCondition : public Condition, public WaveProgressUI::IHandler {
public:
    using Condition::Update;

    explicit CountingCondition(int target) : _target(target) {}

    bool IsMet() final { return Count() >= _target; }
    void Update(WaveProgressUI& bar) final { bar.ShowCount(Count(), _target); }

protected:
    virtual int Count() const = 0;

private:
    int _target;
};

}
