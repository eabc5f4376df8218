#pragma once

#include "engine/reflect/TypeInfo.h"

namespace game {

class StatusEffectConfig;
class Unit;

/// Lets a status effect forbid others while it is on a unit.
class IStatusEffectRestriction : public virtual Object {
public:
    /// True forbids adding the effect.
    virtual bool IsRestrict(StatusEffectConfig& effect, Unit& unit) = 0;
};

}
