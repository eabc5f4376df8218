#pragma once

#include "core/interfaces/IUpdatable.h"
#include "engine/object/OrderedMap.h"
#include "engine/reflect/TypeInfo.h"

#include <string>
#include <string_view>

namespace game {

/// A unit's named countdowns, in seconds. They run on below zero.
class UnitTimers final : public IUpdatable {
public:
    void SetTimer(std::string_view id, float time);
    /// 0 for a timer that was never set.
    float GetTimer(std::string_view id) const;
    void Update(float time) override;

private:
    OrderedMap<std::string, float> _times;
};

}
