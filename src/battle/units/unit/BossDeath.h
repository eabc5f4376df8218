#pragma once

#include "battle/units/unit/IUnitDeath.h"
#include "engine/math/Vector3.h"
#include "engine/object/Event.h"

namespace game {

class UnitTransform;
class UnitView;

/// A boss freezes where it fell, flashes and dissolves. The end of the wave does not wait for it.
class BossDeath final : public IUnitDeath {
public:
    Event<> OnReturnToPool;

    /// The object will carry the unit's view.
    explicit BossDeath(Handle<Transform> view) : _view(view) {}

    void Init(game::Unit& unit);

    Handle<Transform> View() const override { return _view; }
    Handle<game::Unit> Unit() const override { return _unit; }
    bool IsCompleted() const override { return _isCompleted; }
    void Update(float time) override;
    void Dispose() override;
    /// The boss is cleared, but is not offered for reuse.
    void ReturnToPool() override;

    /// The parts of the dying unit; legal from Init to ReturnToPool.
    game::UnitTransform& UnitTransform() const;
    game::UnitView& UnitView() const;
    Transform& UnitViewTransform() const;

private:
    Handle<Transform> _view;
    bool _isCompleted = false;
    Handle<game::Unit> _unit;
    float _deathTimeElapsed = 0.0f;
    Vector3 _position;
};

}
