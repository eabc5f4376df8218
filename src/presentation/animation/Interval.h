#pragma once

#include "presentation/animation/Clip.h"

namespace game {

/// Empty time: prepended in that mode, appended in all others. In a timeline a bare number is one.
class Interval final : public Clip {
public:
    float AddToSequence(const Ref<Sequence>& sequence, EndlessTweens& endless, float previous) override;
    bool HideBinding() const override { return true; }
};

}
