/*
 * Runs the curtain that hides scene changes. Show and Hide go through Require, which makes the
 * single instance when there is none, and return routines that must be run for anything to happen.
 * Those routines start the ShowHideEffect and wait for its state, while EachFrame advances it and
 * its events switch the objects and resize the mask. Between covering the screen and calling back,
 * ShowRoutine may present the battle; HideRoutine takes that panel away before the curtain opens.
 */
#include "meta/campaign/loading/LoadingScreen.h"

#include "battle/runtime/arena/ArenaConfig.h"
#include "battle/runtime/arena/ArenaWaveConfig.h"
#include "battle/runtime/spawning/SpawnConfig.h"
#include "core/routines/RoutineHelper.h"
#include "core/routines/Wait.h"
#include "engine/object/Statics.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "meta/campaign/loading/LoadingScreenBattleInfo.h"
#include "meta/campaign/loading/LoadingScreenCustomIntro.h"

#include <algorithm>

namespace game {

ON_RESET {
    LoadingScreen::Instance = {};
}

DESCRIBE(LoadingScreen, Component) {
    FIELD(Screen);
    FIELD(MaskTransform);
    FIELD(TouchBlocker).Optional();
    FIELD(EnemiesContainer).Optional();
    FIELD(BattleInfo).Optional();
    FIELD(BattleInfoDelay).Optional();
    FIELD(BattleInfoBeforeTime).Optional();
    FIELD(BattleInfoAfterTime).Optional();
    FIELD(EffectTime).Optional();
    FIELD(MaskSizeCurve).Optional();
    FIELD(AlphaCurve).Optional();
}

Routine LoadingScreen::Show(Ref<ArenaConfig> arenaConfig, Callback callback) {
    return Require().ShowRoutine(std::move(arenaConfig), std::move(callback));
}

Routine LoadingScreen::Hide(Callback callback) {
    return Require().HideRoutine(std::move(callback));
}

bool LoadingScreen::IsVisible() {
    return CurrentState() != ShowHideState::Invisible;
}

ShowHideState LoadingScreen::CurrentState() {
    return Require().ShowHideEffect->CurrentState();
}

/// A level introduces itself when a wave of its main spawn shows an object marked as its introduction.
bool LoadingScreen::HasCustomIntro(const ArenaConfig* arenaConfig) {
    if (!arenaConfig || arenaConfig->Infos.empty()) {
        return false;
    }
    const Ref<SpawnConfig> spawn = arenaConfig->LoadMainSpawn();
    if (!spawn) {
        return false;
    }
    for (const Ref<ArenaWaveConfig>& wave : spawn->GetAllWaves()) {
        // The marker is looked for on the object that the wave refers to, so nothing has to be
        // instantiated to answer.
        if (wave && wave->ShowBeforeWave && wave->ShowBeforeWave->GetComponent<LoadingScreenCustomIntro>()) {
            return true;
        }
    }
    return false;
}

/// Kept across scene loads, like the game's managers.
LoadingScreen& LoadingScreen::Require() {
    if (!Instance) {
        // WhenCreated of the new object sets Instance, and the return below relies on that having
        // happened by then.
        const Handle<SceneObject> screen = Instantiate(Templates::Require(TemplateName));
        screen->KeepAcrossLoads();
    }
    return *Instance;
}

void LoadingScreen::WhenCreated() {
    // A second screen removes itself and leaves Instance alone; WhenDestroyed compares against
    // this for the same reason, so the first one stays registered.
    if (Instance) {
        Destroy(GetSceneObject());
        return;
    }
    ShowHideEffect = New<game::ShowHideEffect>(EffectTime, Curve::Constant(0.0f, 1.0f, 1.0f), AlphaCurve);
    ShowHideEffect->SetTarget(Screen);
    ShowHideEffect->OnStateChanged.Add(this, &LoadingScreen::OnStateChanged);
    ShowHideEffect->OnEvaluateEffect.Add(this, &LoadingScreen::OnEvaluateEffect);
    ShowHideEffect->HideImmediate();
    // Called directly so that the screen, the blocker and the enemies match the hidden state from
    // the start, whether or not HideImmediate reported a change.
    OnStateChanged();
    // With both anchors at one point, the size delta is the mask's own size. It is therefore read
    // after they are set, and scaling it shrinks the mask around its centre.
    MaskTransform->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    MaskTransform->SetPivot({0.5f, 0.5f});
    InitialSizeDelta = MaskTransform->SizeDelta();
    Instance = this;
}

void LoadingScreen::WhenDestroyed() {
    if (Instance == this) {
        Instance = {};
    }
}

void LoadingScreen::EachFrame() {
    // Unscaled time lets the curtain move even while the game's time is slowed or stopped.
    ShowHideEffect->Update(Time::UnscaledDelta());
}

Routine LoadingScreen::ShowRoutine(Ref<ArenaConfig> arenaConfig, Callback callback) {
    // The panel may still be active from an earlier battle, and must not show while the curtain
    // closes.
    if (BattleInfo) {
        BattleInfo->GetSceneObject().SetActive(false);
    }
    ShowHideEffect->Show();
    co_yield WaitForState(ShowHideState::Visible);
    // With nothing to present, the callback comes as soon as the screen is covered, so the caller
    // can go on loading in either case.
    if (!arenaConfig || HasCustomIntro(arenaConfig.Get()) || !BattleInfo) {
        RoutineHelper::InvokeCompletion(callback);
        co_return;
    }
    co_yield Wait::Realtime(BattleInfoDelay);
    // Activated before SetTo, because disabling the panel clears its arena and a routine needs an
    // active object to run on. With a delay of 0.5 and a time of 2, the callback comes 2.5 seconds
    // after the screen is covered.
    BattleInfo->GetSceneObject().SetActive(true);
    BattleInfo->SetTo(arenaConfig, BattleInfoBeforeTime);
    co_yield Wait::Realtime(BattleInfoBeforeTime);
    RoutineHelper::InvokeCompletion(callback);
}

Routine LoadingScreen::HideRoutine(Callback callback) {
    // Gives the new scene three frames to run behind the curtain before it starts to open.
    for (int frame = 0; frame < 3; ++frame) {
        co_yield NextFrame;
    }
    // Test mode holds the curtain for as long as the panel is active. The panel clears the flag
    // when it is disabled.
    while (BattleInfo && BattleInfo->TestMode && BattleInfo->GetSceneObject().IsActiveInHierarchy()) {
        co_yield NextFrame;
    }
    if (BattleInfo && BattleInfo->GetSceneObject().IsActiveInHierarchy()) {
        BattleInfo->Hide();
        // Hide on the panel only starts its animation, so the curtain waits for it to play out.
        co_yield Wait::Realtime(BattleInfoAfterTime);
    }
    ShowHideEffect->Hide();
    co_yield WaitForState(ShowHideState::Invisible);
    RoutineHelper::InvokeCompletion(callback);
}

Routine LoadingScreen::WaitForState(ShowHideState state) {
    while (ShowHideEffect->CurrentState() != state) {
        co_yield NextFrame;
    }
}

void LoadingScreen::OnStateChanged() {
    const bool shown = ShowHideEffect->CurrentState() != ShowHideState::Invisible;
    Screen->GetSceneObject().SetActive(shown);
    if (TouchBlocker) {
        TouchBlocker->SetActive(shown);
    }
    if (EnemiesContainer) {
        EnemiesContainer->SetActive(shown);
    }
}

void LoadingScreen::OnEvaluateEffect() {
    // The clamp keeps a curve that overshoots from growing the mask past its initial size or
    // turning it negative. With the default curve, a quarter of the way through the effect leaves
    // three quarters of the size.
    const float size = std::clamp(MaskSizeCurve.Evaluate(ShowHideEffect->NormalizedEffectTime()), 0.0f, 1.0f);
    MaskTransform->SetSizeDelta(InitialSizeDelta * size);
}

}
