/*
 * Walks a character behind the hero along grid paths. Each fixed step checks the condition, turns
 * following on or off, and from time to time measures the path to the hero to decide between
 * waiting, chasing and jumping. Path holds the route to the hero and serves only for measuring;
 * the walker gets a second route, to the follower's own slot. The slot depends on the follower's
 * index in the world, so SetFollowing has to register it before a slot is asked for.
 */
#include "modes/virus_lab/objects/enemies/VirusLabFollower.h"

#include "battle/runtime/hero/Hero.h"
#include "battle/units/UnitTransform.h"
#include "engine/math/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "modes/virus_lab/navigation/VirusLabNavMap.h"
#include "modes/virus_lab/navigation/VirusLabWalker.h"
#include "modes/virus_lab/scripting/conditions/IVirusLabCondition.h"
#include "modes/virus_lab/world/VirusLabBattle.h"

#include <cmath>
#include <numbers>

namespace game {

DESCRIBE(VirusLabFollower, Component) {
    FIELD(Walker);
    FIELD(Condition).Optional();
    FIELD(StopDistance);
    FIELD(StartDistance);
    FIELD(TeleportDistance);
}

VirusLabFollower::VirusLabFollower() = default;

bool VirusLabFollower::IsActive() const {
    const Ref<VirusLabBattle>& world = VirusLabBattle::Active;
    return world && world->Hero && Condition && Condition->IsMet();
}

void VirusLabFollower::SetFollowing(bool value) {
    // Repeated calls with the same value end here, so registration and OnFollowingChanged happen
    // once per change.
    if (_isFollowing == value) {
        return;
    }
    _isFollowing = value;
    Chasing = false;
    const Ref<VirusLabBattle>& world = VirusLabBattle::Active;
    if (value) {
        if (world) {
            world->RegisterFollower(this);
        }
    } else {
        if (world) {
            world->UnregisterFollower(this);
        }
        StopWalk();
    }
    OnFollowingChanged();
}

// Fans the followers out behind the hero, alternating sides. Index 0 stands straight behind at 0
// degrees, 1 at -15, 2 at 15, 3 at -30 and 4 at 30. A follower that is not registered gets the
// middle slot.
Vector2 VirusLabFollower::GetSlotPosition(Vector2 heroPosition) const {
    const Ref<VirusLabBattle>& world = VirusLabBattle::Active;
    const std::int32_t found =
        world ? world->GetFollowerIndex(Handle<VirusLabFollower>(const_cast<VirusLabFollower*>(this))) : -1;
    const std::int32_t index = std::max(found, 0);
    const std::int32_t step = (index + 1) / 2;
    const float sign = index % 2 == 1 ? -1.0f : 1.0f;
    const float angle = sign * static_cast<float>(step) * SlotAngle;
    const Vector2 direction = world ? world->HeroDirection : Vector2{0.0f, -1.0f};
    // Subtracting the rotated facing direction puts the slot at the hero's back, StopDistance
    // away.
    return heroPosition - Rotate(direction, angle) * StopDistance;
}

// Length of the walk along Path, starting at the character itself. Around a wall this can be far
// more than the straight distance, and the start, stop and teleport tests all rely on it.
float VirusLabFollower::GetPathLength() const {
    float length = 0.0f;
    Vector2 from = OwnPosition();
    for (const Vector2 point : Path) {
        length += Vector2::Distance(from, point);
        from = point;
    }
    return length;
}

Vector2 VirusLabFollower::Rotate(Vector2 vector, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {vector.X * cosine - vector.Y * sine, vector.X * sine + vector.Y * cosine};
}

void VirusLabFollower::StopWalk() {
    if (Walker && Walker->IsMoving()) {
        Walker->Stop();
    }
}

void VirusLabFollower::EachFixedStep() {
    if (!IsActive()) {
        SetFollowing(false);
        return;
    }
    if (!_isFollowing) {
        SetFollowing(true);
        // Makes the test below pass in this same step, so a new follower does not wait for the
        // interval.
        RepathTimeLeft = 0.0f;
    }
    const Ref<VirusLabBattle>& world = VirusLabBattle::Active;
    const Vector2 hero = world->Hero->Transform->Position;
    RepathTimeLeft -= engine::Time::FixedStep;
    // Path search is skipped while the interval runs, unless the hero has moved at least
    // RepathDistance from where the last search aimed.
    if (RepathTimeLeft > 0.0f && Vector2::Distance(hero, PathTarget) < RepathDistance) {
        return;
    }
    PathTarget = hero;
    RepathTimeLeft = RepathInterval;
    if (!world->NavMap || !world->NavMap->TryGetPath(OwnPosition(), hero, Path)) {
        StopWalk();
        return;
    }
    const float length = GetPathLength();
    // Two thresholds keep the character from stuttering at the edge. With 10 and 13, a path of 12
    // leaves a waiting follower standing but keeps a chasing one walking.
    const float threshold = Chasing ? StopDistance : StartDistance;
    if (length <= threshold) {
        Chasing = false;
        StopWalk();
        return;
    }
    Chasing = true;
    Chase(hero);
}

// Expects Path to hold the fresh route to the hero, as EachFixedStep leaves it. The jump is
// decided by that route, while the walk needs a second search that ends at the slot.
void VirusLabFollower::Chase(Vector2 heroPosition) {
    const Vector2 slot = GetSlotPosition(heroPosition);
    if (GetPathLength() > TeleportDistance) {
        Chasing = false;
        if (Walker) {
            Walker->Teleport(slot);
        }
        return;
    }
    const Ref<VirusLabBattle>& world = VirusLabBattle::Active;
    // Close to the slot, or when no route leads to it, the character stops instead of walking on
    // along an older path.
    const bool far = Vector2::Distance(OwnPosition(), slot) > ArriveDistance;
    if (far && Walker && world->NavMap->TryGetPath(OwnPosition(), slot, _slotPath)) {
        Walker->SetPath(_slotPath);
        return;
    }
    StopWalk();
}

// A destroyed follower must leave the world's list, since its index decides the slots of the
// others.
void VirusLabFollower::WhenDestroyed() {
    if (VirusLabBattle::Active) {
        VirusLabBattle::Active->UnregisterFollower(this);
    }
}

Vector2 VirusLabFollower::OwnPosition() const {
    return Walker ? Walker->Position() : GetTransform().Position2D();
}

}
