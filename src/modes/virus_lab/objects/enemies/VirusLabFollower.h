#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Event.h"
#include "engine/scene/Component.h"

#include <vector>

namespace game {

class IVirusLabCondition;
class VirusLabWalker;

/// A character that walks behind the hero while its condition holds. It waits until the path to the hero is longer
/// than StartDistance, then chases along grid paths to its slot until the path is down to StopDistance, and jumps
/// there when it falls more than TeleportDistance behind. Several followers share a fan of slots behind the hero.
class VirusLabFollower final : public Component {
public:
    static constexpr float RepathInterval = 0.2f;
    static constexpr float RepathDistance = 0.3f;
    static constexpr float ArriveDistance = 0.2f;
    static constexpr float SlotAngle = 15.0f;  ///< Degrees between neighbouring slots.

    Handle<VirusLabWalker> Walker;
    Ref<IVirusLabCondition> Condition;  ///< Without one, the character never follows.
    float StopDistance = 10.0f;         ///< Also the slot's distance behind the hero.
    float StartDistance = 13.0f;
    float TeleportDistance = 50.0f;

    std::vector<Vector2> Path;
    Vector2 PathTarget;
    float RepathTimeLeft = 0.0f;
    bool Chasing = false;
    Event<> OnFollowingChanged;

    VirusLabFollower();

    bool IsFollowing() const { return _isFollowing; }
    bool IsActive() const;
    void SetFollowing(bool value);
    Vector2 GetSlotPosition(Vector2 heroPosition) const;
    float GetPathLength() const;
    static Vector2 Rotate(Vector2 vector, float degrees);
    void StopWalk();

protected:
    void EachFixedStep() override;
    void WhenDestroyed() override;

private:
    bool _isFollowing = false;
    std::vector<Vector2> _slotPath;

    Vector2 OwnPosition() const;
    void Chase(Vector2 heroPosition);
};

}
