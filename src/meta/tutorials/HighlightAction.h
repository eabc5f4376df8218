#pragma once

#include "core/interfaces/IEnumeratorPlayAction.h"
#include "engine/math/Vector3.h"
#include "meta/tutorials/Speech.h"
#include "meta/tutorials/UIObjectLocators.h"

namespace game {

class TutorialConfig;
class TutorialHighlightController;

namespace TutorialActions {

class HighlightSession;

/// The step that points the player at one control: the screen darkens except over it, an arrow or a glow points at
/// it, a speech panel may explain it, other taps are swallowed, and the step ends when the control is pressed.
class HighlightAction final : public IEnumeratorPlayAction {
public:
    /// Seconds of unscaled time between two looks at whether the main button still shows.
    static constexpr float WaitBeforeRaycastCheckTime = 5.0f;

    enum class PointerTypes { Arrow = 0, Glow = 1 };

    bool ShowHint = true;
    Ref<TutorialActions::Speech> Speech;
    bool OnlyButton = true;  ///< The target is a button found by Target, else an object found by SceneObjectLocator.
    bool WaitInteractable = false;
    Ref<UIObjectLocators::IHighlightActionObjectLocator> Target;
    Ref<UIObjectLocators::ISceneObjectLocator> SceneObjectLocator;
    bool DoNotShowPointer = false;
    bool DisableInputBlocker = false;  ///< The overlay catches no touches at all.
    PointerTypes PointerType = PointerTypes::Arrow;
    Vector2 PointerOffset;      ///< From the hole's centre.
    float PointerAngle = 0.0f;  ///< Degrees about the screen normal.
    float PointerScale = 1.0f;
    bool ShowHighlightBack = false;  ///< Cut a hole over the target; otherwise the hole is collapsed.
    bool CircleHole = false;
    bool ManualParameters = false;
    Vector2 HoleOffset;
    Vector2 HoleAddSize;
    bool HoleOverrideSize = false;
    Vector2 HoleSize;

    static Ref<TutorialConfig> Config();

    Routine Play() const override;

private:
    bool FindButton(HighlightSession& session, const Ref<UIObjectLocators::LocatedUIButton>& located) const;
    bool FindObject(HighlightSession& session) const;
    void ShowOverlay(HighlightSession& session) const;
    void FilterTouches(HighlightSession& session) const;
    void PlaceHole(TutorialHighlightController& controller, const Handle<engine::Component>& holeTarget) const;
    Handle<SceneObject> ShowPointer(const TutorialConfig& config, TutorialHighlightController& controller,
                                    int blockerOrder) const;
    void ShowSpeech(HighlightSession& session, const TutorialConfig& config,
                    TutorialHighlightController& controller) const;
    static void TakeMainButton(HighlightSession& session);
    static void StopScrolling(HighlightSession& session);
    static Routine WaitForPress(Ref<HighlightSession> session);
    static void CleanUp(HighlightSession& session, bool withPointer);
};

}

}
