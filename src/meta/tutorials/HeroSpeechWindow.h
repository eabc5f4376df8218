#pragma once

#include "engine/object/Event.h"
#include "engine/object/OrderedMap.h"
#include "engine/reflect/Asset.h"
#include "meta/tutorials/Speech.h"
#include "presentation/widgets/PendingUI.h"

#include <string>
#include <vector>

namespace engine {

class Image;
class Label;
class RectTransform;

}

namespace game {

class Button;

/// How long the letter-by-letter reveal of a speech waits after each character.
class SpeechTypeConfig final : public Asset {
public:
    struct TimeConfig {
        float Pause = 0.05f;                ///< Seconds after the character shows before the next may; above 0.
        std::vector<std::string> SkipNext;  ///< Texts that show together with this character when they follow it.
    };

    OrderedMap<std::string, TimeConfig> Pauses;  ///< Keyed by one character.
    TimeConfig DefaultPause;

    const TimeConfig& PauseOf(const std::string& character) const;
    void CheckContent() const;
};

/// The portrait of the speaking hero beside a speech window.
class CutSceneHeroView final : public engine::Component {
public:
    Handle<engine::Image> Image;

    /// Shows the icon, or hides the portrait without one, at the place.
    void Activate(const Handle<engine::Transform>& place, const Ref<engine::Sprite>& icon);
    /// Dims the portrait while another speaks.
    void Deactivate();
    void Hide();
};

/// A speech window with a subtitle and a hint layout, a hero portrait and a continue button. In the subtitle layout a
/// typing speaker's text appears letter by letter; the first press completes the text, the next runs the window's
/// continue action. The continue button takes taps; Space and Enter press it from the keyboard.
class HeroSpeechWindow final : public PendingUI {
public:
    /// One layout of the window's text.
    struct TextInfo {
        Handle<engine::RectTransform> Holder;
        Handle<engine::Label> Text;
        Handle<SceneObject> ClickToContinue;
        Handle<game::Button> ClickToContinueButton;  ///< May be absent.
    };

    Ref<game::SpeechTypeConfig> SpeechTypeConfig;
    Handle<engine::Transform> HeroPosition;
    TextInfo Hint;
    TextInfo Subtitle;
    bool DebugTestTyping = false;  ///< In a development build, continue replays the reveal.

    Ref<TutorialActions::ISpeechActor> Actor;
    RoutineHandle TextAppearRoutine;
    Event<> OnContinueAction;
    Handle<CutSceneHeroView> Hero;  ///< May be absent.
    Callback Action;                ///< The pending continue action, used once.
    bool IsHint = false;

    /// Opens the window of the tutorial configuration over everything, in the subtitle layout: the speaker's line is
    /// typed out, a press completes it, the next press closes the window. The window is live until then.
    static Handle<HeroSpeechWindow> ShowSpeech(const Ref<TutorialActions::Speech>& speech);

    void Activate(const Ref<TutorialActions::Speech>& speech, Handle<engine::Transform> place, bool hint,
                  Callback continueAction, bool closable);
    /// Completes a running reveal; false when none ran.
    bool StopTyping();
    void OnContinueActionHandled();
    void OnStartAction();
    void Hide();
    void Close();
    void Deactivate();
    Routine ShowText();

    const TextInfo& ActiveText() const { return IsHint ? Hint : Subtitle; }
    std::string SpeechText() const;
    void SetSpeechText(std::string text);

private:
    void StartReveal();
    void ShowAllText();
    void MirrorFor(TutorialActions::Speech::Anchors anchor);
    void PlaceHolder(TutorialActions::Speech::Anchors anchor);
    void HookContinueButton(bool hasAction, bool closable);
    void StopSpeaker();
    static bool ContinueKeyPressed();

    void WhenEnabled() override;
    void WhenDestroyed() override;
    void EachFrame() override;
};

}
