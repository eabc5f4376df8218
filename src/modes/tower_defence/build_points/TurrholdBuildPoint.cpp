/*
 * Lets the hero buy levels at a spot between battles by standing in its zone. Trigger events set
 * IsHeroInside; UpdateSpending, fed with elapsed time, raises FillProgress, starts the coin
 * dispenser when it is full, and spends the coins and saves the level when the dispenser is done.
 * StepCompletedThisEntry limits a visit to one step until the hero enters again. OnBattleStarted
 * closes the point and OnBattleEnded opens it, unless it is locked or has no next step. The point
 * also owns the model shown on it, which is swapped and turned separately.
 */
#include "modes/tower_defence/build_points/TurrholdBuildPoint.h"

#include "battle/runtime/hero/Hero.h"
#include "battle/units/UnitRigidbody.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/UnitView.h"
#include "core/components/physics/Trigger2DDelegates.h"
#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "modes/tower_defence/build_points/TurrholdCoinDispenser.h"
#include "modes/tower_defence/state/BuildPointState.h"
#include "modes/tower_defence/state/TurrholdComponent.h"
#include "modes/tower_defence/state/TurrholdSpendConfig.h"
#include "modes/tower_defence/ui/TurrholdBuildPointUI.h"

#include <algorithm>

namespace game {

DESCRIBE(TurrholdBuildPoint, Component) {
    FIELD(Id);
    FIELD(VisualSpawnPoint).Optional();
    FIELD(UI).Optional();
    FIELD(TriggerDelegate).Optional();
}

namespace {

/// Turns a view root from its rotation to another over the duration, each frame.
Routine RotateSmooth(Handle<engine::Transform> root, Quaternion start, Quaternion end, float duration) {
    float elapsed = 0.0f;
    // The root is tested each frame because the view may be destroyed while the turn runs.
    while (root && elapsed < duration) {
        elapsed += Time::Delta();
        // The share of the turn done, eased below: with a duration of 2 and 0.5 elapsed, t is 0.25
        // and SmoothStep gives about 0.16, so the turn starts gently.
        const float t = std::clamp(duration > 0.0f ? elapsed / duration : 1.0f, 0.0f, 1.0f);
        root->SetLocalRotation(Quaternion::Slerp(start, end, Math::SmoothStep(0.0f, 1.0f, t)));
        co_yield NextFrame;
    }
    // Lands exactly on the target; with a duration of 0 the loop is skipped and this is the whole
    // turn.
    if (root) {
        root->SetLocalRotation(end);
    }
}

}

TurrholdBuildPoint::TurrholdBuildPoint() : CoinDispenser(New<TurrholdCoinDispenser>()) {}

Vector2 TurrholdBuildPoint::Position() const {
    return GetTransform().Position2D();
}

engine::Transform& TurrholdBuildPoint::SpawnPoint() const {
    return VisualSpawnPoint ? *VisualSpawnPoint : GetTransform();
}

void TurrholdBuildPoint::WhenCreated() {
    if (TriggerDelegate) {
        TriggerDelegate->OnEnter.Add(this, &TurrholdBuildPoint::OnHeroEnter);
        TriggerDelegate->OnExit.Add(this, &TurrholdBuildPoint::OnHeroExit);
    }
}

void TurrholdBuildPoint::WhenDestroyed() {
    if (TriggerDelegate) {
        TriggerDelegate->OnEnter.Remove(this, &TurrholdBuildPoint::OnHeroEnter);
        TriggerDelegate->OnExit.Remove(this, &TurrholdBuildPoint::OnHeroExit);
    }
}

BuildPointState& TurrholdBuildPoint::State() const {
    return Component->GetBuildPointState(Id);
}

void TurrholdBuildPoint::Init(TurrholdComponent& component) {
    Component = component;
    if (UI) {
        UI->Initialize(this, Component);
        CoinDispenser->Initialize(UI, Component);
        ShowIdleUI();
    }
    // Comes after the idle UI is shown, so that a locked or finished point hides it again.
    RefreshActivation();
}

void TurrholdBuildPoint::ShowIdleUI() {
    if (!UI) {
        return;
    }
    if (AlwaysShowUI()) {
        UI->Show();
    } else {
        UI->ShowLevelOnly();
    }
}

// Returns true just in the call that completes a step. A running dispenser goes first, then a hero
// in the zone, then the reset after one who has left.
bool TurrholdBuildPoint::UpdateSpending(float deltaTime, TurrholdComponent& component,
                                        const TurrholdSpendConfig* spendConfig) {
    BuildPointState& state = component.GetBuildPointState(Id);
    if (!HasNextStep(state)) {
        return false;
    }
    const std::int32_t cost = GetCurrentCost(state);
    if (cost <= 0) {
        return false;
    }
    // Where the hero stands no longer matters once the dispenser runs: leaving does not cancel the
    // purchase.
    if (CoinDispenser->IsActive()) {
        // The coins are taken when the dispenser reports its end, and the level rises only if
        // SpendCoins agrees.
        if (CoinDispenser->Update(deltaTime) && component.SpendCoins(cost)) {
            CompleteStep(component, state);
            return true;
        }
        return false;
    }
    if (IsHeroInside) {
        if (!IsActive || StepCompletedThisEntry) {
            FillProgress = 0.0f;
            return false;
        }
        // Too few coins pause the fill without resetting it.
        if (component.Coins() < cost) {
            return false;
        }
        const float fillDuration = spendConfig ? spendConfig->FillDuration : 1.5f;
        // With a duration of 1.5, a frame of 0.03 seconds adds 0.02, so filling takes about 50
        // frames. A duration of 0 or less starts the dispenser at once.
        if (fillDuration > 0.0f) {
            FillProgress += deltaTime / fillDuration;
            if (FillProgress < 1.0f) {
                return false;
            }
        }
        FillProgress = 1.0f;
        CoinDispenser->Start(cost, spendConfig ? spendConfig->CoinFlyInterval : 0.05f, HeroTransform);
        return false;
    }
    // Catches progress left over when OnHeroExit returned early because the dispenser was running.
    if (FillProgress > 0.0f) {
        FillProgress = 0.0f;
        if (!AlwaysShowUI() && UI) {
            UI->ShowLevelOnly();
        }
    }
    return false;
}

void TurrholdBuildPoint::CompleteStep(TurrholdComponent& component, BuildPointState& state) {
    StepCompletedThisEntry = true;
    const std::int32_t level = state.Level + 1;
    // Saved before RefreshActivation, which reads the stored state to decide whether a further
    // step remains.
    component.SaveBuildPointState(Id, level);
    CoinDispenser->FadeOut();
    RefreshActivation();
    OnStepCompleted();
}

// Can close the point but never opens it; opening is left to OnBattleEnded.
void TurrholdBuildPoint::RefreshActivation() {
    if (!Component) {
        return;
    }
    if (IsUnlocked() && HasNextStep(State())) {
        return;
    }
    ShutDown();
}

void TurrholdBuildPoint::ShutDown() {
    IsHeroInside = false;
    IsActive = false;
    FillProgress = 0.0f;
    if (UI) {
        UI->Hide();
    }
    SetZoneActive(false);
}

void TurrholdBuildPoint::SetZoneActive(bool active) {
    if (TriggerDelegate) {
        TriggerDelegate->GetSceneObject().SetActive(active);
    }
}

void TurrholdBuildPoint::ResetFillOnEnter() {
    StepCompletedThisEntry = false;
    FillProgress = 0.0f;
    CoinDispenser->Reset();
}

void TurrholdBuildPoint::RefreshUI() {
    if (UI) {
        UI->UpdateUI();
    }
}

Hero* TurrholdBuildPoint::HeroOf(engine::Collider& collider) {
    Unit* unit = UnitRigidbody::UnitOf(collider);
    if (!unit || unit->IsEnemy) {
        return nullptr;
    }
    return Cast<Hero>(unit);
}

void TurrholdBuildPoint::OnHeroEnter(engine::Collider& collider) {
    if (!IsActive) {
        return;
    }
    Hero* hero = HeroOf(collider);
    if (!hero) {
        return;
    }
    IsHeroInside = true;
    HeroTransform = hero->Transform->Body ? &hero->Transform->Body->GetTransform() : nullptr;
    if (UI) {
        UI->Show();
    }
    ResetFillOnEnter();
    OnHeroZoneEntered();
    // Has to follow ResetFillOnEnter, which clears StepCompletedThisEntry. A hero who stood here
    // when the battle ended must leave and come back before buying.
    if (BlockNextEntryAfterBattle) {
        StepCompletedThisEntry = true;
        BlockNextEntryAfterBattle = false;
    }
}

void TurrholdBuildPoint::OnHeroExit(engine::Collider& collider) {
    if (!IsActive || !HeroOf(collider)) {
        return;
    }
    IsHeroInside = false;
    BlockNextEntryAfterBattle = false;
    OnHeroZoneExited();
    // The running payment keeps its fill and UI; UpdateSpending clears the fill afterwards.
    if (CoinDispenser->IsActive()) {
        return;
    }
    FillProgress = 0.0f;
    if (!UI) {
        return;
    }
    if (AlwaysShowUI()) {
        UI->UpdateUI();
    } else {
        UI->ShowLevelOnly();
    }
}

void TurrholdBuildPoint::OnBattleStarted() {
    IsHeroInside = false;
    // With this false, OnHeroExit ignores an exit event that comes from switching the zone off.
    IsActive = false;
    FillProgress = 0.0f;
    if (UI) {
        UI->Hide();
    }
    SetZoneActive(false);
}

void TurrholdBuildPoint::OnBattleEnded(Hero* hero) {
    IsActive = true;
    SetZoneActive(true);
    BlockBuildIfHeroAlreadyInside(hero);
    ShowIdleUI();
    // Last, because it undoes the opening for a point that is locked or complete.
    RefreshActivation();
}

void TurrholdBuildPoint::BlockBuildIfHeroAlreadyInside(Hero* hero) {
    const Handle<engine::Collider> zone = TriggerDelegate ? TriggerDelegate->GetComponent<engine::Collider>() : nullptr;
    if (hero && zone && zone->OverlapPoint(hero->Transform->Position)) {
        IsHeroInside = true;
        HeroTransform = hero->Transform->Body ? &hero->Transform->Body->GetTransform() : nullptr;
        // Marks the visit as used up, so standing in the zone at the end of a battle does not buy
        // a step by itself.
        StepCompletedThisEntry = true;
        BlockNextEntryAfterBattle = true;
        return;
    }
    BlockNextEntryAfterBattle = false;
}

void TurrholdBuildPoint::SetVisual(Handle<engine::Transform> visualTemplate) {
    std::optional<Quaternion> rotation;
    if (CurrentView && CurrentView->ViewRoot) {
        // Taken before ClearVisual drops the old view, so the new model keeps the same turn.
        rotation = CurrentView->ViewRoot->LocalRotation();
    }
    ClearVisual();
    if (!visualTemplate) {
        return;
    }
    engine::Transform& spawn = SpawnPoint();
    const Handle<engine::Transform> visual = Instantiate(visualTemplate, spawn.Position(), spawn.Rotation(), spawn);
    CurrentVisual = visual->GetSceneObject();
    CurrentView = visual->GetComponentInChildren<UnitView>(Inactive::Include);
    if (rotation && CurrentView && CurrentView->ViewRoot) {
        CurrentView->ViewRoot->SetLocalRotation(*rotation);
    }
}

void TurrholdBuildPoint::ClearVisual() {
    // Stopped first, since the routine turns the view about to be destroyed.
    StopRotateRoutine();
    if (CurrentVisual) {
        Destroy(CurrentVisual);
    }
    CurrentVisual = nullptr;
    CurrentView = nullptr;
}

std::optional<Quaternion> TurrholdBuildPoint::TurnTowards(Vector2 target) const {
    if (!CurrentView || !CurrentView->ViewRoot || !CurrentVisual) {
        return std::nullopt;
    }
    // Measured from the model, which may stand away from the point's own position.
    const Vector2 offset = target - CurrentVisual->GetTransform().Position2D();
    return Quaternion::AngleAxis(-offset.Heading(), Vector3::Up);
}

void TurrholdBuildPoint::RotateVisualTo(Vector2 target) {
    if (const std::optional<Quaternion> rotation = TurnTowards(target)) {
        CurrentView->ViewRoot->SetLocalRotation(*rotation);
    }
}

void TurrholdBuildPoint::SetVisualRotation(Quaternion rotation) {
    if (CurrentView && CurrentView->ViewRoot) {
        CurrentView->ViewRoot->SetLocalRotation(rotation);
    }
}

void TurrholdBuildPoint::RotateVisualToSmooth(Vector2 target, float duration) {
    const std::optional<Quaternion> rotation = TurnTowards(target);
    if (!rotation) {
        return;
    }
    // Two routines would otherwise write the same rotation in turn each frame.
    StopRotateRoutine();
    const Handle<engine::Transform> root = CurrentView->ViewRoot;
    RotateRoutine = StartRoutine(RotateSmooth(root, root->LocalRotation(), *rotation, duration));
}

void TurrholdBuildPoint::StopRotateRoutine() {
    if (RotateRoutine) {
        StopRoutine(RotateRoutine);
    }
    RotateRoutine = {};
}

}
