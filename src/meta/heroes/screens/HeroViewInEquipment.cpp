/*
 * Shows the player's hero with its weapons and keeps it lively by playing a mock attack at random
 * intervals. A refresh builds the view from the same public record that describes the hero to
 * others, while a countdown run each frame picks one of the visible weapons and plays its
 * animation.
 */
#include "meta/heroes/screens/HeroViewInEquipment.h"

#include "battle/runtime/hero/HeroWeaponsHolder.h"
#include "battle/units/unit/HeroView.h"
#include "battle/units/weapons/AttackAnimation.h"
#include "battle/units/weapons/WeaponView.h"
#include "engine/math/Random.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "meta/heroes/HeroesComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/server_client/services/PublicHeroInfo.h"

#include <limits>
#include <vector>

namespace game {

DESCRIBE(HeroViewInEquipment, Component) {
    FIELD(HeroView).Optional();
    FIELD(HeroWeaponsHolder).Optional();
    FIELD(AttackTime).Optional();
    FIELD(TimeToAttack).Optional();
}

void HeroViewInEquipment::Refresh() {
    const Ref<PublicHeroInfo> hero = Profile().Heroes().GetPublicHeroInfo();
    hero->InitView(HeroView, HeroWeaponsHolder, std::numeric_limits<int32_t>::max(), false);
}

void HeroViewInEquipment::EachFrame() {
    TimeToAttack -= Time::Delta();
    if (TimeToAttack >= 0) {
        return;
    }
    // Added and not assigned, so the overshoot carries over: 0.01 left minus a frame of 0.03 gives
    // -0.02, and a drawn pause of 2 makes 1.98.
    TimeToAttack += AttackTime.GetRandom();
    PlayFakeAttack();
}

void HeroViewInEquipment::PlayFakeAttack() {
    if (!HeroWeaponsHolder) {
        return;
    }
    std::vector<Handle<WeaponView>> views;
    for (Transform* child : HeroWeaponsHolder->GetTransform().Children()) {
        const Handle<WeaponView> view = child->GetSceneObject().GetComponent<WeaponView>();
        // Weapons switched off on the holder are passed over, so the attack is played by one that
        // can be seen.
        if (view && child->GetSceneObject().IsActiveSelf()) {
            views.push_back(view);
        }
    }
    // The random pick below needs at least one entry.
    if (views.empty()) {
        return;
    }
    const Handle<WeaponView>& view =
        views[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(views.size())))];
    if (view->AttackAnimation) {
        view->AttackAnimation->PlayFake();
    }
}

}
