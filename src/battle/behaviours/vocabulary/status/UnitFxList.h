#pragma once

#include "battle/units/IUnitFx.h"
#include "engine/reflect/TypeInfo.h"

namespace game {

class StatusEffect;
class Unit;

namespace UnitFxs {

/// Shows several visuals for one status effect.
class List final : public IUnitFxCreator {
public:
    class Instance;

    std::vector<Ref<IUnitFxCreator>> Fxs;

    Ref<IUnitFx> Add(StatusEffect& effect, Unit& unit) override;
};

}

}
