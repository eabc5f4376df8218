#pragma once

#include "battle/behaviours/level/Condition.h"
#include "battle/behaviours/level/ObjectiveRegistries.h"

#include <string>

namespace game {

class IOnTriggerEnter2D;
class OnTriggerEnterExit2DDelegate;
class TriggerZoneIndicator;

namespace Conditions {

/// Met after someone has stood in a zone for a time. Whoever is inside when it is made must enter again.
class ActivateZone final : public IConditionCreator {
public:
    using Registry = ObjectiveRegistries::ActivateZones;

    bool ShowArrow = false;
    float Time = 0.0f;  ///< Seconds.
    bool SaveProgressIfExitZone = false;
    /// What is shown falls by this much a second outside the zone; what is kept, by a hundredth of it.
    float ProgressDecreaseByTimeWhenExitZone = 0.0f;
    Handle<OnTriggerEnterExit2DDelegate> Trigger;  ///< None: that of the active object named TriggerName.
    std::string TriggerName;

    Ref<Condition> Create() override;

private:
    class Instance;
};

/// Met once someone has entered a zone.
class EnterZoneCondition final : public IConditionCreator {
public:
    using Registry = ObjectiveRegistries::EnterZones;

    Handle<IOnTriggerEnter2D> Trigger;  ///< None: that of the active object named TriggerName.
    std::string TriggerName;
    bool ShowArrow = false;

    Ref<Condition> Create() override;

private:
    class Instance;
};

/// Met after someone has followed a zone along the scene's way points. It moves only while someone is inside.
class ActivateMovingZoneCondition final : public IConditionCreator {
public:
    bool Teleport = false;                 ///< It jumps from point to point instead of gliding.
    float Time = 0.0f;                     ///< Seconds for the whole way.
    float RollbackTimeMultiplayer = 1.0f;  ///< How fast it falls back while it is empty.
    bool ShowArrow = false;
    Handle<TriggerZoneIndicator> Indicator;  ///< The zone's template.

    Ref<Condition> Create() override;

private:
    class Instance;
};

}

}
