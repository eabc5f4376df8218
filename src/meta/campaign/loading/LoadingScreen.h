#pragma once

#include "engine/math/Curve.h"
#include "engine/math/Vector2.h"
#include "engine/object/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "presentation/widgets/ShowHideEffect.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}

namespace game {

class ArenaConfig;
class LoadingScreenBattleInfo;

/// The one curtain over every scene change: it fades in over a shrinking mask, may present the coming battle, and
/// fades out once the new scene has settled. It is made on first use and kept across scenes.
class LoadingScreen final : public Component {
public:
    static constexpr const char* TemplateName = "Campaign/LoadingScreen";

    Handle<CanvasGroup> Screen;
    Handle<RectTransform> MaskTransform;
    Handle<SceneObject> TouchBlocker;
    Handle<SceneObject> EnemiesContainer;
    Handle<LoadingScreenBattleInfo> BattleInfo;
    float BattleInfoDelay = 0.0f;
    float BattleInfoBeforeTime = 0.0f;
    float BattleInfoAfterTime = 0.0f;
    float EffectTime = 0.1f;
    Curve MaskSizeCurve = Curve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    Curve AlphaCurve = Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    Ref<game::ShowHideEffect> ShowHideEffect;
    Vector2 InitialSizeDelta;

    static inline Handle<LoadingScreen> Instance;

    /// Covers the screen, presents the battle of the configuration unless it brings its own intro, and calls back.
    static Routine Show(Ref<ArenaConfig> arenaConfig, Callback callback = {});
    /// Uncovers the screen and calls back once it is gone.
    static Routine Hide(Callback callback = {});
    static bool IsVisible();
    static bool HasCustomIntro(const ArenaConfig* arenaConfig);
    static ShowHideState CurrentState();

private:
    static LoadingScreen& Require();
    Routine ShowRoutine(Ref<ArenaConfig> arenaConfig, Callback callback);
    Routine HideRoutine(Callback callback);
    Routine WaitForState(ShowHideState state);
    void OnStateChanged();
    void OnEvaluateEffect();

    void WhenCreated() override;
    void WhenDestroyed() override;
    void EachFrame() override;
};

}
