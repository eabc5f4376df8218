#pragma once

#include "battle/units/unit/IUnitDeath.h"
#include "engine/math/Vector3.h"

namespace engine {
class SceneObject;
}

namespace game {

/// A death that the unit's animator plays, after which the view dissolves. The unit is never reused.
class UnitDeathWithAnimation final : public IUnitDeath {
public:
    /// The view is an object of its own, which carries the dying unit's.
    explicit UnitDeathWithAnimation(Handle<Transform> view) : _view(view) {}

    /// The time is the length of the animation in seconds. The effect, a template that may be none, comes with the
    /// close-up; a boss gets neither while another boss lives.
    void Init(game::Unit& unit, std::string_view trigger, float time, bool boss, Handle<SceneObject> fx,
              bool cameraFocus);

    bool CanReturnToPool() const { return false; }

    Handle<Transform> View() const override { return _view; }
    Handle<game::Unit> Unit() const override { return _unit; }
    bool BossDeath() const override { return _bossDeath; }
    bool IsCompleted() const override { return _isCompleted; }
    void Update(float time) override;
    void Dispose() override;
    void ReturnToPool() override;

private:
    void ShowCloseUp(Handle<SceneObject> fx);
    void ReturnCamera();
    void FinishAnimation();
    void UpdateDissolve(float time);

    Handle<Transform> _view;
    Handle<game::Unit> _unit;
    bool _isCompleted = false;
    bool _bossDeath = false;
    float _deathTime = 0.0f;
    float _deathTimeElapsed = 0.0f;
    float _dissolveElapsed = 0.0f;
    Vector3 _position;
    bool _focusToHero = false;  ///< The camera need not be sent back any more.
    bool _showsCloseUp = false;
    bool _disolve = false;
};

}
