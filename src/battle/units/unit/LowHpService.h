#pragma once

#include "engine/object/Event.h"
#include "engine/object/OrderedMap.h"
#include "engine/reflect/TypeInfo.h"

namespace game {

class Unit;

/// Announces the lowest health ratio among the units that it tracks. One a battle.
class LowHpService final : public virtual Object {
public:
    float LowHpPercent = 1.0f;  ///< From 0 to 1.
    Event<float> OnLowHpChanged;

    void TrackUnit(Unit& unit);
    void UpdateUnitHp(Unit& unit);
    void StopTrackUnit(Unit& unit);

private:
    OrderedMap<Handle<Unit>, float> _unitHpPercents;
    OrderedMap<Handle<Unit>, Subscription> _subscriptionsMap;
};

}
