#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace game {

class Text;

/// The chain's wave, that is its level from 1, as a caption.
class RollbackWaveTextUI final : public BehaviourWithPlayerProfile {
public:
    Handle<game::Text> Text;

private:
    void WhenCreated() override;
};

}
