/*
 * Joins a hero's unit to its weapons and its bars. On start it hands the hero to whichever bars
 * exist and gives the weapons holder the animated transform to follow. On each update it first
 * tilts the holder and then runs the weapons in it. The weapons themselves live in the holder's
 * list, which Hero reaches through this component.
 */
#include "battle/runtime/hero/HeroRigitbody.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/runtime/hero/HeroWeaponsHolder.h"
#include "battle/runtime/hud/HeroHealthUI.h"
#include "battle/runtime/hud/UltimateUI.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/effects/DropCollector.h"
#include "battle/units/unit/HeroView.h"
#include "battle/units/unit/UnitAnimatorAnimation.h"
#include "battle/units/weapons/Weapon.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"

namespace game {

namespace {

/// The share of the view's tilt that the weapons follow.
constexpr float WeaponTilt = 0.75f;

}

// The two bars may be absent and are checked before use, while Weapons is used unchecked.
DESCRIBE(HeroRigitbody, UnitRigidbody) {
    FIELD(UI).Optional();
    FIELD(UltimateUI).Optional();
    FIELD(Weapons);
    FIELD(DropCollector);
}

DESCRIBE(HeroRigitbody::IsHero, OnTriggerEnterExit2DDelegate::ICondition) {}

// A collider with no attached body does not count.
bool HeroRigitbody::IsHero::IsMet(engine::Collider& other) {
    const Handle<PhysicsBody> body = other.AttachedBody();
    return body && body->GetComponent<HeroRigitbody>();
}

void HeroRigitbody::Update(float time) {
    TiltWeapons();
    // By index: an attack may add or remove weapons.
    for (size_t i = 0; i < Weapons->Weapons.size(); ++i) {
        Weapons->Weapons[i]->Update(time);
    }
}

void HeroRigitbody::WhenStarted() {
    const Handle<Hero> hero = Cast<Hero>(Unit);
    // A unit that is not a hero, or is not shown by a HeroView, gets no bars and no lift for its
    // weapons.
    const Handle<HeroView> view = hero ? Cast<HeroView>(hero->Transform->View) : nullptr;
    if (!view) {
        return;
    }
    if (UI) {
        UI->Init(*hero);
    }
    if (UltimateUI) {
        UltimateUI->Init(*hero);
    }
    if (view->AnimatorAnimations) {
        Weapons->SyncTransform = view->AnimatorAnimations->GetTransform();
    }
    HideBarsBehindMenus();
}

/// The hero of the main menu's battle cannot be hurt, so its bars would only stand in the way of the map.
void HeroRigitbody::HideBarsBehindMenus() {
    if (!Battle::Active || Battle::Active->IsRealBattle()) {
        return;
    }
    if (UI) {
        UI->SetActive(false);
    }
    if (UltimateUI) {
        UltimateUI->SetActive(false);
    }
}

void HeroRigitbody::TiltWeapons() {
    const Handle<UnitView> view = View();
    if (!view || !view->ViewRoot) {
        return;
    }
    // At a direction angle of 40 degrees the target is 30. The holder gets the damped value rather
    // than the target, and keeps its other two angles.
    WeaponAngle.SetAndUpdate(WeaponTilt * Unit->Transform->DirectionAngle());
    Transform& holder = Weapons->GetTransform();
    Vector3 angles = holder.LocalEulerAngles();
    angles.Z = WeaponAngle.Value;
    holder.SetLocalEulerAngles(angles);
}

}
