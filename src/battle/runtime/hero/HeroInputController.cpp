/*
 * Turns keys, gamepad and stick input into a direction for the hero's Move, bent by any wall it
 * touches. It waits for a battle, then for that battle's hero, and SetHero connects the devices
 * and the contact events. Input and contacts both end in Steer, which computes the direction anew
 * from the stored _moveDirection, so bending never alters the input itself. EachFixedStep removes
 * the bend after the wall is left, and EachLateFrame forgets the contact.
 */
#include "battle/runtime/hero/HeroInputController.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/core/BattleLauncher.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/runtime/hero/NewOnScreenStick.h"
#include "battle/units/UnitRigidbody.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/unit/IUnitMove.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"

#include <utility>

namespace game {

namespace {

bool IsObstacleUnit(const Handle<Collider>& collider) {
    // A collider without a unit counts as a plain wall.
    const Unit* unit = collider ? UnitRigidbody::UnitOf(*collider) : nullptr;
    return unit && unit->IsObstacle();
}

/// Along the wall, on the side that the direction leans to; zero when it leans to neither.
Vector2 TangentTowards(Vector2 direction, Vector2 normal) {
    // The sign of the cross product tells the side; heading straight into the wall gives 0, so the
    // hero stops instead of picking a side.
    const float lean = Vector2::Cross(normal, direction);
    return lean == 0.0f ? Vector2::Zero : normal.Perpendicular() * Math::Sign(lean);
}

}

DESCRIBE(HeroInputController, Component) {
    FIELD(Launcher);
    FIELD(NewOnScreenStick).Optional();
    FIELD(InputEnabled);
}

void HeroInputController::SetHero(Handle<Hero> hero) {
    // Must run before _hero changes, since it works on the current hero; otherwise the earlier
    // one's contacts would go on steering the new one.
    ListenToContacts(false);
    _hero = hero;
    ShowStick(_isInputActive);
    if (NewOnScreenStick) {
        NewOnScreenStick->SetCallback([controller = Handle(this)](Vector2 direction) {
            if (controller) {
                controller->OnDirectionChanged(direction);
            }
        });
    }
    // The controls are made once, for the first hero, and serve later ones too.
    if (!_heroControls) {
        _heroControls = New<HeroControls>();
        _heroControls->Hero().SetCallbacks(this);
        _heroControls->Hero().Enable();
    }
    // SetInputActive may have been called before the controls existed, when it could only store
    // the flag.
    if (!_isInputActive) {
        _heroControls->Hero().Disable();
    }
    ListenToContacts(_isInputActive);
}

void HeroInputController::SetInputActive(bool active) {
    _isInputActive = active;
    ListenToContacts(active);
    ShowStick(active);
    if (active) {
        if (_heroControls) {
            _heroControls->Hero().Enable();
        }
        return;
    }
    if (_heroControls) {
        _heroControls->Hero().Disable();
    }
    // Clearing the stored direction makes Steer pass zero to the hero, and keeps old input from
    // returning when input is switched on again.
    _moveDirection = Vector2::Zero;
    Steer({});
}

void HeroInputController::OnMove(const InputContext& context) {
    HandleInput(context.Value);
}

void HeroInputController::OnDirectionChanged(Vector2 direction) {
    HandleInput(direction.Normalized());
}

Vector2 HeroInputController::CorrectDirectionByWall(const std::optional<Collision>& collision) const {
    const float magnitude = _moveDirection.Magnitude();
    if (!collision || magnitude <= 0.0f) {
        return _moveDirection;
    }
    const Vector2 normal = collision->Contacts[0].Normal;
    const Vector2 direction = _moveDirection / magnitude;
    if (IsObstacleUnit(collision->Other)) {
        return CorrectDirectionByObstacle(direction, magnitude, normal);
    }
    const Vector2 tangent = TangentTowards(direction, normal);
    const float away = Vector2::Dot(direction, normal);
    // With the normal (0, 1), a direction of (0.6, -0.8) slides as (1, 0), and (0.6, 0.8) leaves
    // as about (0.78, 0.62). The result has length 1, or 0 for a head-on push, whatever the
    // input's magnitude.
    return away <= 0.0f ? tangent : (normal * away + tangent).Normalized();
}

Vector2 HeroInputController::CorrectDirectionByObstacle(Vector2 direction, float magnitude, Vector2 normal) {
    const float away = Vector2::Dot(direction, normal);
    // Moving away stays as it is; otherwise only the part along the normal is kept. With the
    // normal (0, 1) and magnitude 1, (0.6, -0.8) becomes (0, -0.8), so there is no sliding.
    return (away > 0.0f ? direction : normal * away) * magnitude;
}

Handle<IBattleLauncherEvents> HeroInputController::LauncherEvents() const {
    return Launcher ? Launcher->GetComponent<IBattleLauncherEvents>() : nullptr;
}

void HeroInputController::CheckContent() const {
    if (!LauncherEvents()) {
        Throw("[" + GetSceneObject().Name() + "] Launcher requires IBattleLauncherEvents");
    }
}

void HeroInputController::WhenCreated() {
    ShowStick(false);
    if (Battle::Active) {
        SubscribeToBattle();
    } else {
        // Records that the launcher was subscribed to, so that SubscribeToBattle knows to remove
        // itself.
        _unsubscribeFromLuancher = true;
        LauncherEvents()->OnBattleCreated.Add(this, &HeroInputController::SubscribeToBattle);
    }
}

void HeroInputController::WhenDestroyed() {
    // The component may go while still waiting for the battle or the hero, so both events are
    // cleared.
    if (const auto launcher = LauncherEvents()) {
        launcher->OnBattleCreated.RemoveAll(this);
    }
    if (Battle::Active) {
        Battle::Active->OnHeroCreated.RemoveAll(this);
    }
    ListenToContacts(false);
    if (_heroControls) {
        _heroControls->Hero().RemoveCallbacks(this);
        _heroControls->Hero().Disable();
    }
}

void HeroInputController::EachFixedStep() {
    // A held key reports nothing new, so the direction is straightened here once the wall is behind.
    const bool touchedWall = std::exchange(_touchedWall, false);
    // HandleCollisionStay must set the flag again before the next step, or the hero returns to its
    // unbent input.
    if (_isBent && !touchedWall && InputEnabled) {
        Steer({});
    }
}

void HeroInputController::EachLateFrame() {
    // Until then, input that arrives in the same frame is bent by the contact too.
    _lastCollision.reset();
}

void HeroInputController::SubscribeToBattle() {
    Battle::Active->OnHeroCreated.Add(this, &HeroInputController::HandleHeroCreated);
    if (_unsubscribeFromLuancher) {
        LauncherEvents()->OnBattleCreated.Remove(this, &HeroInputController::SubscribeToBattle);
    }
}

void HeroInputController::HandleHeroCreated() {
    Battle::Active->OnHeroCreated.Remove(this, &HeroInputController::HandleHeroCreated);
    // An Archer battle gets no hero here; SetHeroDirectly can supply one.
    if (Battle::Active->Type() != BattleType::Archer) {
        SetHero(Battle::Active->Hero);
    }
}

void HeroInputController::HandleCollisionStay(const Collision& collision) {
    const bool isWall =
        collision.Other && collision.Other->GetSceneObject().Layer() == Battle::Config->Layers.Environment;
    if (InputEnabled && isWall) {
        _lastCollision = collision;
        _touchedWall = true;
        Steer(_lastCollision);
    }
}

void HeroInputController::ListenToContacts(bool listen) {
    if (!_hero || !_hero->Transform || !_hero->Transform->Body) {
        return;
    }
    Event<const Collision&>& contacts = _hero->Transform->OnCollisionStay();
    // Removing first means that repeated calls leave a single subscription.
    contacts.RemoveAll(this);
    if (listen) {
        contacts.Add(this, &HeroInputController::HandleCollisionStay);
    }
}

void HeroInputController::ShowStick(bool shown) {
    if (NewOnScreenStick) {
        NewOnScreenStick->SetActive(shown);
    }
}

void HeroInputController::HandleInput(Vector2 direction) {
    if (InputEnabled) {
        _moveDirection = direction;
        Steer(_lastCollision);
    }
}

void HeroInputController::Steer(const std::optional<Collision>& contact) {
    // Set even if the contact leaves the direction unchanged; it only costs one more Steer later.
    _isBent = contact.has_value();
    if (_hero && _hero->Move) {
        _hero->Move->SetDirection(CorrectDirectionByWall(contact));
    }
}

}
