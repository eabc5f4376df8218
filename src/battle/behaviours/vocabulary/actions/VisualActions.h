#pragma once

#include "battle/behaviours/vocabulary/CameraShakeSettings.h"
#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "engine/math/Vector2.h"

namespace game {

class Unit;

namespace UnitActions::Visual {

/// Shakes the battle's camera.
class CameraShakeOnHit final : public IUnitAction, public CameraShakeSettings {
public:
    void Apply(Unit& unit, const UnitActionContext& context) override;
};

/// Switches a named part of the unit's body or view on or off.
class HideChild final : public IUnitAction {
public:
    std::string Name;
    bool Active = false;

    void Apply(Unit& unit, const UnitActionContext& context) override;
};

/// Lets the unit say one of its lines. A unit has one bubble, which queues what it is given.
class ShowTextBubble final : public IUnitAction {
public:
    std::vector<std::string> Texts;  ///< Text keys.
    float HideAfter = -1.0f;         ///< Seconds; negative keeps it.
    Vector2 Offset;

    void Apply(Unit& unit, const UnitActionContext& context) override;
    void CheckContent() const;
};

/// Removes the unit's speech bubble, if it has one.
class DestroyTextBubble final : public IUnitAction {
public:
    void Apply(Unit& unit, const UnitActionContext& context) override;
};

}

}
