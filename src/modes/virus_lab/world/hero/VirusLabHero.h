#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Handle.h"
#include "engine/object/Object.h"
#include "engine/object/OrderedMap.h"

#include <functional>

namespace game {

class Hero;
class IUnitAction;
class UnitActionContext;
class VirusLabBattle;
class VirusLabFocusTarget;
class VirusLabHeroPoints;
class VirusLabSkillConfig;
enum class HeroStatType;

/// What the lab's world controller does to and for the battle's hero: the set-up from the profile with every bought
/// skill, placing it and its health from the saved state, death and the reload at the return point, the base zone's
/// deposits and healing, its focus points, its direction of movement, attack blocking and invulnerability, and the
/// level-up text. The controller owns one and calls it; the fields are the controller's hero state.
class VirusLabHero final : public virtual Object {
public:
    static constexpr float HeroDirectionThreshold = 0.01f;

    bool HeroInBase = false;
    bool HeroReturnedToBase = false;
    float RespawnTimeLeft = 0.0f;  ///< Seconds; above 0 while a death counts down.
    OrderedMap<Ref<VirusLabSkillConfig>, int> AppliedSkillLevels;
    Vector2 HeroDirection{0.0f, -1.0f};
    Vector2 LastHeroPosition;

    explicit VirusLabHero(VirusLabBattle& battle);

    void ApplyToHero(Hero& hero);
    float GetSkillApplyBonus(const VirusLabSkillConfig& skill) const;
    void ApplySkillUpgrade(const Ref<VirusLabSkillConfig>& skill);
    void ApplyAllSkillUpgrades();
    void OnHeroStatChanged(HeroStatType type, float value);
    void RefreshWeaponsRange();
    void PlaceHero();
    void ApplyHeroHealth();
    void SaveHeroState();
    void HandleHeroDeath();
    /// Counts the death down; shows the death window in the frame it ends.
    void UpdateRespawn(float deltaTime);
    void ShowDeathUI();
    void Respawn();
    void Respawn(std::function<void()> onSceneLoaded);
    Vector2 RespawnPosition() const;
    Vector2 GetReturnPosition() const;
    void SetHeroInBase(bool inBase);
    void EnterBase();
    void Deposit();
    void UpdateBaseHeal(float deltaTime);
    void ApplyHeroAction(const Ref<IUnitAction>& action);
    Handle<VirusLabHeroPoints> GetHeroPoints() const;
    VirusLabFocusTarget GetHeroFocusTarget() const;
    void AddHeroFocusSource();
    void UpdateHeroDirection();
    void SyncHeroTransform(Vector2 position);
    void SetAttackBlocked(const Object& owner, bool blocked);
    void RefreshHeroInvulnerability();
    void ShowHeroLevelUp(int levels);

private:
    VirusLabBattle& _battle;

    void ApplySkill(const Ref<VirusLabSkillConfig>& skill, Hero& hero, const UnitActionContext& context);
};

}
