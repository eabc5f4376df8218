#pragma once

#include "engine/animation/AnimatorId.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <optional>

namespace game {

class UnitView;

/// The selected pet trotting beside the hero on the traveling road; none when no pet is selected.
class PetViewInTraveling final : public BehaviourWithPlayerProfile {
public:
    Handle<SceneObject> PetContainer;
    Handle<UnitView> PetView;
    std::optional<engine::AnimatorId> PlayAnimation;  ///< Played after the frame, once.

    void StartTraveling();
    void CompleteTraveling();

private:
    void WhenCreated() override;
    void EachFrame() override;
    void EachLateFrame() override;
};

}
