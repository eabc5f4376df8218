#pragma once

#include "engine/animation/AnimatorId.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace game {

class ItemIconUI;
class PetConfig;
class Text;
class UnitView;

/// The roulette wheel's main item: the chosen reward, as the pet's living figure when it is a pet and as its icon
/// otherwise, with the spins left until it is certain, or the collected mark once its limit is used up.
class RouletteWheelMainItemUI final : public BehaviourWithPlayerProfile {
public:
    static inline const engine::AnimatorId IdleAnimation = "UI_Idle";

    Handle<ItemIconUI> ItemIcon;
    Handle<SceneObject> NotPetContainer;
    Handle<engine::Transform> PetViewContainer;
    Handle<SceneObject> AttemptsContainer;
    Handle<Text> RemainAttemptsText;
    Handle<SceneObject> CollectedContainer;
    Ref<game::PetConfig> PetConfig;
    Handle<UnitView> PetView;
    bool PlayPetUIAnimation = false;

    void Refresh();

private:
    void EachFrame() override;
    void EachLateFrame() override;
    void ShowPet(const Ref<game::PetConfig>& pet);
    void DestroyPetView();
};

}
