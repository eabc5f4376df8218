/*
 * Shows a damage or heal number near a unit for a set time. Both Init overloads lead to Start,
 * which places the number, notes the battle time and schedules Hide; Add can raise the shown
 * damage meanwhile. Hide gives the number back to the pool, whose callbacks switch its effect off
 * and on again between uses.
 */
#include "battle/units/UnitHealthChangeFx.h"

#include "battle/runtime/core/Battle.h"
#include "battle/units/Damage.h"
#include "battle/units/SpriteDigitsText.h"
#include "battle/units/SpriteDigitsTextFx.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/unit/Unit.h"
#include "core/extensions/StringExtensions.h"
#include "core/pools/SceneObjectPool.h"
#include "engine/math/Random.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Label.h"

namespace game {

DESCRIBE(UnitHealthChangeFx, Component) {
    FIELD(HealPreffix);
    FIELD(DamagePreffix);
    FIELD(Text).Optional();
    FIELD(SpriteDigitsText).Optional();
    FIELD(Fx).Optional();
    FIELD(CanAddTime);
    FIELD(DestroyAfter);
    FIELD(RandomOffset);
    METHOD(Hide);
}

void UnitHealthChangeFx::Init(Unit& unit, float healAmount) {
    Start(unit, healAmount, HealPreffix);
}

void UnitHealthChangeFx::Init(Unit& unit, const Damage& damage) {
    Start(unit, damage.Value, DamagePreffix);
}

void UnitHealthChangeFx::Start(Unit& unit, float value, const std::string& prefix) {
    _battle = Battle::Active;
    // Centres the box on the unit: random values 1 and 0 become 0.5 and -0.5, which an offset of
    // (2, 1) turns into (1, -0.5).
    const Vector2 scatter = {Random::Value() - 0.5f, Random::Value() - 0.5f};
    GetTransform().SetPosition(Vector3(unit.Transform->Position + RandomOffset * scatter));
    // A reused number must jump to its new place rather than glide there from the last one.
    GetTransform().SkipInterpolation();
    _initTime = _battle ? _battle->Time : 0.0f;
    _value = value;
    ShowValue(prefix);
    CallAfter(DestroyAfter, &UnitHealthChangeFx::Hide);
}

bool UnitHealthChangeFx::Add(Unit&, const Damage& damage) {
    // Started at 10 with 0.5 to add, it accepts damage up to 10.5. Adding extends neither this
    // period nor the time until Hide.
    if (!_battle || _battle->Time > _initTime + CanAddTime) {
        return false;
    }
    _value += damage.Value;
    ShowValue(DamagePreffix);
    return true;
}

void UnitHealthChangeFx::ShowValue(const std::string& prefix) {
    SetText(prefix + StringExtensions::ToCurrenyString(_value));
}

void UnitHealthChangeFx::Hide() {
    // Without a battle or its pool there is nowhere to return to, so the object is destroyed.
    if (_battle && _battle->Pool) {
        _battle->Pool->Return(this);
    } else {
        Destroy(GetSceneObject());
    }
}

void UnitHealthChangeFx::SetText(std::string_view text) {
    // Sprite digits win over the label; with neither, the text is dropped.
    if (SpriteDigitsText) {
        SpriteDigitsText->SetText(text);
    } else if (Text) {
        Text->SetText(std::string(text));
    }
}

bool UnitHealthChangeFx::CanUseOffScreen() const {
    return static_cast<bool>(Fx);
}

void UnitHealthChangeFx::OnPoolReset() {
    if (Fx) {
        Fx->SetEnabled(true);
        Fx->Reset();
    }
}

void UnitHealthChangeFx::OnReturnToOffscreen() {
    // A Hide still pending from this use would otherwise end the next one too early.
    CancelCall(&UnitHealthChangeFx::Hide);
    if (Fx) {
        Fx->SetEnabled(false);
    }
}

}
