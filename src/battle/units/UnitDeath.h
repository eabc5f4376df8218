#pragma once

#include "battle/units/unit/IUnitDeath.h"
#include "engine/math/Vector3.h"
#include "engine/object/Event.h"

namespace game {

/// The ordinary death: the view flashes, dissolves and shrinks while the last hit pushes it away.
class UnitDeath final : public IUnitDeath {
public:
    Event<> OnReturnToPool;  ///< It is free for another unit.

    /// The object will carry the unit's view.
    explicit UnitDeath(Handle<Transform> view) : _view(view) {}

    void Init(game::Unit& unit);

    Handle<Transform> View() const override { return _view; }
    Handle<game::Unit> Unit() const override { return _unit; }
    bool IsCompleted() const override { return _isCompleted; }
    void Update(float time) override;
    void Dispose() override;
    void ReturnToPool() override;

private:
    Handle<Transform> _view;
    bool _isCompleted = false;
    Handle<game::Unit> _unit;
    float _deathTimeLeft = 0.0f;
    Vector3 _initialLocalPosition;
    Vector2 _knockbackVelocity;
};

}
