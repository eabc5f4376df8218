#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace game {

class Text;

/// The time until the battle pass marks its next enemy with a gene; refreshed every second.
class VirusLabGeneTimerUI final : public BehaviourWithPlayerProfile {
public:
    Handle<Text> Value;

private:
    void WhenStarted() override;
    void EachFrame() override;
    void Refresh();

    float _untilRefresh = 0.0f;
};

}
