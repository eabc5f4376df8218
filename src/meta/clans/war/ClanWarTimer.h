#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"
#include "presentation/localisation/CountdownText.h"

namespace game {

class Text;

/// The time left of the running war, or "finished" once it is over.
class ClanWarTimer final : public BehaviourWithPlayerProfile {
public:
    Handle<Text> TimerText;

private:
    void EachFrame() override;

    CountdownText _countdown;
};

}
