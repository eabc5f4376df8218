#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <cstdint>

namespace engine {
class Image;
}

namespace game {

class EvolveBonusConfig;
class Text;

/// The float over the evolve tab after an upgrade: the raised bonus with its value counting up from the old level's
/// to the new one's, and the gain.
class EvolveUpgradeLevelFx final : public BehaviourWithPlayerProfile {
public:
    Handle<engine::Image> Icon;
    Handle<Text> Title;
    Handle<Text> Value;
    Handle<Text> Gain;
    float Delay = 0;     ///< Seconds before the count starts.
    float AnimTime = 1;  ///< Seconds of the count.

    void SetTo(const Ref<EvolveBonusConfig>& bonus, int32_t startLevel, int32_t endLevel);

private:
    void EachFrame() override;
    void ShowValue();

    Ref<EvolveBonusConfig> _bonus;
    float _start = 0;
    float _end = 0;
    float _time = 0;
};

}
