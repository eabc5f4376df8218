#pragma once

#include "core/pools/IOffscreenPoolable.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace game {

class Battle;
class SpriteDigitsText;
class SpriteDigitsTextFx;
class Unit;
struct Damage;

/// A floating damage or heal number. It comes from the battle's pool and goes back there by itself.
class UnitHealthChangeFx final : public Component, public IOffscreenPoolable {
public:
    std::string HealPreffix;
    std::string DamagePreffix;
    Handle<Label> Text;                               ///< Optional: used only without sprite digits.
    Handle<game::SpriteDigitsText> SpriteDigitsText;  ///< Optional, as is the next.
    Handle<SpriteDigitsTextFx> Fx;
    float CanAddTime = 0.0f;    ///< Seconds for which further damage may be added to the number.
    float DestroyAfter = 0.0f;  ///< Seconds.
    Vector2 RandomOffset;       ///< The size of the box around the unit in which it appears.

    void Init(Unit& unit, float healAmount);
    void Init(Unit& unit, const Damage& damage);

    /// False when it is too late to add to this number.
    bool Add(Unit& unit, const Damage& damage);

    void Hide();
    void SetText(std::string_view text);
    float Value() const { return _value; }

    bool CanUseOffScreen() const override;
    void OnPoolReset() override;
    void OnReturnToOffscreen() override;

private:
    void Start(Unit& unit, float value, const std::string& prefix);
    void ShowValue(const std::string& prefix);

    Handle<Battle> _battle;
    float _initTime = 0.0f;  ///< Battle time.
    float _value = 0.0f;
};

}
