#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace game {

class Text;

/// The caption of the archer stage the player stands on.
class ArcherStageTextUI final : public BehaviourWithPlayerProfile {
public:
    Handle<game::Text> Text;

private:
    void WhenCreated() override;
};

}
