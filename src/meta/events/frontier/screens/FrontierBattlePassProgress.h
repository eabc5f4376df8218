#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <string>

namespace engine {
class Slider;
}

namespace game {

class Text;

/// The frontier pass's progress on the main screen: levels won against the pass's rows.
class FrontierBattlePassProgress final : public BehaviourWithPlayerProfile {
public:
    Handle<Text> CounterText;
    Handle<engine::Slider> Slider;

private:
    std::string _shown;

    void EachLateFrame() override;
};

}
