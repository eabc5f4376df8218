#pragma once

#include "battle/units/unit/IUnitDeath.h"

#include <string>

namespace engine {
class SceneObject;
}

namespace game {

/// The unit vanishes at once.
class EmptyDeath final : public IUnitDeathCreate {
public:
    class Instance;

    bool CallOnReturnToPool = false;  ///< Whether its configuration may reuse the unit.

    Ref<IUnitDeath> Create(Unit& unit) override;
};

/// A death that is over as soon as it begins.
class EmptyDeath::Instance final : public IUnitDeath {
public:
    Instance(Handle<game::Unit> unit, bool callOnReturnToPool) : _unit(unit), _callOnReturnToPool(callOnReturnToPool) {}

    Handle<Transform> View() const override { return {}; }
    Handle<game::Unit> Unit() const override { return _unit; }
    bool IsCompleted() const override { return true; }
    void Update(float time) override {}
    void Dispose() override { _unit = {}; }
    void ReturnToPool() override;

private:
    Handle<game::Unit> _unit;
    bool _callOnReturnToPool;
};

/// The unit dies as a BossDeath, by the battle's settings.
class DefaultBossDeath final : public IUnitDeathCreate {
public:
    Ref<IUnitDeath> Create(Unit& unit) override;
};

/// The unit's animator plays the death while the camera closes in.
class WithAnimation final : public IUnitDeathCreate {
public:
    std::string Trigger = "Die";
    float Time = 0.0f;       ///< Seconds.
    bool Boss = true;        ///< The end of the wave waits for it.
    Handle<SceneObject> Fx;  ///< Optional: a template, shown where the unit fell.

    Ref<IUnitDeath> Create(Unit& unit) override;
};

}
