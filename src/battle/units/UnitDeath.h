#pragma once

#include "battle/units/unit/IUnitDeath.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Event.h"

namespace game {

/// The ordinary death: the view blinks, dissolves, shrinks and slides along the killing hit. Its factory reuses it.
class UnitDeath final : public IUnitDeath {
public:
    Event<> OnReturnToPool;  ///< It is free for another death.

    /// The view is an object of its own, which carries the dying unit's.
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
    Handle<game::Unit> _unit;
    bool _isCompleted = false;
    float _deathTimeLeft = 0.0f;
    Vector3 _initialLocalPosition;  ///< Of the unit's view on its body.
    Vector2 _knockbackVelocity;
};

}
