#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "modes/tower_defence/towers/TurrholdUpgradeType.h"

#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class Collider;
class SceneObject;
class Sprite;
class Transform;
}

namespace game {

class BuildPointState;
class Hero;
class OnTriggerEnterExit2DDelegate;
class TurrholdBuildPointUI;
class TurrholdCoinDispenser;
class TurrholdComponent;
class TurrholdSpendConfig;
class UnitView;

/// A place on the tower-defence landscape where the hero pays event coins in peace. The hero walks into its zone,
/// the fill runs, the coins fly in one by one, and the point advances one step. Its step count is saved in the event
/// component. Inactive while a battle runs.
class TurrholdBuildPoint : public Component {
public:
    std::string Id;                              ///< The PointId of its saved state; unique within the landscape.
    Handle<engine::Transform> VisualSpawnPoint;  ///< Optional: the point's own transform stands in.
    Handle<TurrholdBuildPointUI> UI;             ///< Optional.
    Handle<OnTriggerEnterExit2DDelegate> TriggerDelegate;  ///< Optional: without it the point never sees the hero.

    bool IsHeroInside = false;
    bool IsActive = true;
    float FillProgress = 0.0f;  ///< 0..1.
    bool StepCompletedThisEntry = false;
    bool BlockNextEntryAfterBattle = false;
    Handle<engine::Transform> HeroTransform;  ///< Where the coins start.
    Handle<engine::SceneObject> CurrentVisual;
    Handle<UnitView> CurrentView;
    RoutineHandle RotateRoutine;
    Ref<TurrholdCoinDispenser> CoinDispenser;
    Handle<TurrholdComponent> Component;  ///< Set by Init.

    TurrholdBuildPoint();

    const std::string& PointId() const { return Id; }
    bool HeroInside() const { return IsHeroInside; }
    float CurrentFillProgress() const { return FillProgress; }
    Vector2 Position() const;
    engine::Transform& SpawnPoint() const;
    Handle<engine::SceneObject> Visual() const { return CurrentVisual; }

    virtual bool AlwaysShowUI() const { return false; }
    virtual bool ShowLevel() const { return true; }
    virtual bool IsUnlocked() const { return true; }
    virtual std::int32_t GetCurrentCost(const BuildPointState& state) const = 0;
    virtual bool HasNextStep(const BuildPointState& state) const = 0;
    virtual Ref<engine::Sprite> GetCurrentIcon(const BuildPointState& state) const = 0;
    virtual Ref<engine::Sprite> GetPlaceIcon(const BuildPointState& state) const = 0;
    virtual bool IsUpgrade(const BuildPointState& state) const = 0;
    virtual TurrholdUpgradeInfo GetNextUpgradeInfo(const BuildPointState& state) const { return {}; }
    /// Localised; empty when there is none.
    virtual std::string GetCurrentName(const BuildPointState& state) const = 0;
    virtual void OnStepCompleted() {}
    virtual void OnHeroZoneEntered() {}
    virtual void OnHeroZoneExited() {}
    virtual void OnBattleStarted();
    virtual void OnBattleEnded(Hero* hero);

    void Init(TurrholdComponent& component);
    /// One frame of the payment; true when a step was completed in it.
    bool UpdateSpending(float deltaTime, TurrholdComponent& component, const TurrholdSpendConfig* spendConfig);
    void CompleteStep(TurrholdComponent& component, BuildPointState& state);
    void RefreshActivation();
    void ResetFillOnEnter();
    void RefreshUI();
    void OnHeroEnter(engine::Collider& collider);
    void OnHeroExit(engine::Collider& collider);
    void BlockBuildIfHeroAlreadyInside(Hero* hero);

    void SetVisual(Handle<engine::Transform> visualTemplate);
    void ClearVisual();
    void RotateVisualTo(Vector2 target);
    void SetVisualRotation(Quaternion rotation);
    void RotateVisualToSmooth(Vector2 target, float duration);
    void StopRotateRoutine();

protected:
    void WhenCreated() override;
    void WhenDestroyed() override;

    /// The saved state of the point; made when the component has none.
    BuildPointState& State() const;
    void ShowIdleUI();

private:
    void ShutDown();
    void SetZoneActive(bool active);
    std::optional<Quaternion> TurnTowards(Vector2 target) const;
    static Hero* HeroOf(engine::Collider& collider);
};

}
