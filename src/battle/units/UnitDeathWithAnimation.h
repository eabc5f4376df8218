#pragma once

#include "battle/units/unit/IUnitDeath.h"
#include "engine/math/Vector3.h"

#include <string>

namespace engine {
class SceneObject;
}

namespace game {

/// A death that the unit's animator plays, with an optional close-up, before the view dissolves.
class UnitDeathWithAnimation final : public IUnitDeath {
public:
    /// The object will carry the unit's view.
    explicit UnitDeathWithAnimation(Handle<Transform> view) : _view(view) {}

    /// The time is that of the animation, in seconds. The effect's template may be none.
    void Init(game::Unit& unit, const std::string& trigger, float time, bool boss, Handle<SceneObject> fx,
              bool cameraFocus);

    Handle<Transform> View() const override { return _view; }
    Handle<game::Unit> Unit() const override { return _unit; }
    bool BossDeath() const override { return _bossDeath; }
    bool IsCompleted() const override { return _isCompleted; }
    void Update(float time) override;
    void Dispose() override;
    void ReturnToPool() override;

private:
    Handle<Transform> _view;
    bool _isCompleted = false;
    bool _bossDeath = false;
    Handle<game::Unit> _unit;
};

}
