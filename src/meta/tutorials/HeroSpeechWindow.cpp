/*
 * Shows one spoken tutorial line as a hint or a subtitle, and can reveal it character by
 * character. Activate prepares the window, then starts the reveal, leaves that to WhenEnabled
 * while the window is not active in the hierarchy, or shows the text whole. A click on the
 * continue button first completes a running reveal; a later one runs the stored Action. Actor,
 * Action and TextAppearRoutine are shared by these steps, and a set TextAppearRoutine stands for a
 * reveal that has neither ended nor been stopped.
 */
#include "meta/tutorials/HeroSpeechWindow.h"

#include "core/components/lifetime/BuildConsts.h"
#include "core/extensions/InputHelper.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Time.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/tutorials/TutorialConfig.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/widgets/Button.h"

#include <cmath>
#include <stdexcept>

namespace game {

DESCRIBE(SpeechTypeConfig::TimeConfig) {
    FIELD(Pause);
    FIELD(SkipNext);
}
DESCRIBE(SpeechTypeConfig, Asset) {
    FIELD(Pauses);
    FIELD(DefaultPause);
}
DESCRIBE(CutSceneHeroView, Component) {
    FIELD(Image);
}
DESCRIBE(HeroSpeechWindow::TextInfo) {
    FIELD(Holder);
    FIELD(Text);
    FIELD(ClickToContinue);
    FIELD(ClickToContinueButton).Optional();
}
DESCRIBE(HeroSpeechWindow, PendingUI) {
    FIELD(SpeechTypeConfig);
    FIELD(HeroPosition);
    FIELD(Hint);
    FIELD(Subtitle);
    FIELD(DebugTestTyping);
    FIELD(Hero).Optional();
    METHOD(OnContinueActionHandled);
    METHOD(Close);
}

// Characters without an entry of their own get DefaultPause. The key is one character in UTF-8,
// which may be several bytes long.
const SpeechTypeConfig::TimeConfig& SpeechTypeConfig::PauseOf(const std::string& character) const {
    const TimeConfig* mapped = Pauses.Find(character);
    return mapped ? *mapped : DefaultPause;
}

// Throws at the first pause that is not above 0, because the reveal moves its schedule forward by
// these values.
void SpeechTypeConfig::CheckContent() const {
    if (DefaultPause.Pause <= 0.0f) {
        throw std::runtime_error("DefaultPause must be above 0");
    }
    for (const auto& [character, time] : Pauses) {
        if (time.Pause <= 0.0f) {
            throw std::runtime_error("The pause of '" + character + "' must be above 0");
        }
    }
}

void CutSceneHeroView::Activate(const Handle<Transform>& place, const Ref<Sprite>& icon) {
    // A speaker without an icon hides the view, though it is still moved to its place.
    const bool shown = static_cast<bool>(icon);
    GetSceneObject().SetActive(shown);
    Image->GetSceneObject().SetActive(shown);
    if (shown) {
        Image->SetSprite(icon);
        // Undoes the grey tint that Deactivate leaves on the image.
        Image->SetColor(Color(1.0f, 1.0f, 1.0f, 1.0f));
    }
    GetTransform().SetParent(place, Keep::LocalPlacement);
    GetTransform().SetLocalPosition(Vector3());
}

void CutSceneHeroView::Deactivate() {
    Image->SetColor(Color(0.5f, 0.5f, 0.5f, 1.0f));
}

void CutSceneHeroView::Hide() {
    GetSceneObject().SetActive(false);
}

Handle<HeroSpeechWindow> HeroSpeechWindow::ShowSpeech(const Ref<TutorialActions::Speech>& speech) {
    const Handle<SceneObject> stage = TutorialConfig::ShowTutorial(TutorialConfig::Get()->HeroSpeechWindow);
    // The stage stays hidden while the line is set, so that showing it starts the reveal.
    stage->SetActive(false);
    // The stage has just been switched off, so the search must include inactive objects.
    const Handle<HeroSpeechWindow> window = stage->GetComponentInChildren<HeroSpeechWindow>(Inactive::Include);
    if (!window) {
        Destroy(stage);
        throw std::runtime_error("The hero speech template has no HeroSpeechWindow");
    }
    // The continue action destroys the whole stage, not just the window, which is only a part of
    // it.
    window->Activate(speech, nullptr, false, [stage] { Destroy(stage); }, true);
    stage->SetActive(true);
    return window;
}

void HeroSpeechWindow::Activate(const Ref<TutorialActions::Speech>& speech, Handle<Transform> place, bool hint,
                                Callback continueAction, bool closable) {
    // The previous speaker is stopped before the new one starts, even when both are the same
    // actor.
    if (Actor) {
        Actor->OnStop();
    }
    Actor = speech->Actor;
    if (Actor) {
        Actor->OnStart();
    }
    // Noted before the move on the next line, after which continueAction can no longer be tested.
    const bool hasAction = static_cast<bool>(continueAction);
    Action = std::move(continueAction);
    IsHint = hint;
    Hint.Holder->GetSceneObject().SetActive(IsHint);
    Subtitle.Holder->GetSceneObject().SetActive(!IsHint);
    ActiveText().ClickToContinue->SetActive(closable);
    HookContinueButton(hasAction, closable);
    GetSceneObject().SetActive(true);
    if (place) {
        GetTransform().SetParent(place, Keep::LocalPlacement);
        GetTransform().SetLocalPosition(Vector3(speech->Position.X, speech->Position.Y, 0.0f));
    }
    if (Hero) {
        // Without an actor the icon is null, and the hero view hides itself.
        Hero->Activate(HeroPosition, Actor ? Actor->IconUI() : nullptr);
    }
    MirrorFor(speech->Anchor);
    SetSpeechText(Localized(speech->Message));
    PlaceHolder(speech->Anchor);
    if (!IsHint && Actor && Actor->TypeText()) {
        // StartReveal is left out while a parent is still hidden, as in ShowSpeech; WhenEnabled
        // starts it once the window appears.
        if (GetSceneObject().IsActiveInHierarchy()) {
            StartReveal();
        }
        return;
    }
    ShowAllText();
}

void HeroSpeechWindow::HookContinueButton(bool hasAction, bool closable) {
    const Handle<Button>& button = ActiveText().ClickToContinueButton;
    if (!hasAction || !button || !closable) {
        return;
    }
    button->GetSceneObject().SetActive(true);
    // Activate can run many times on one window; without the clearing, each line would add another
    // handler and one click would count several times.
    button->onClick().Clear();
    button->onClick().Add(this, &HeroSpeechWindow::OnContinueActionHandled);
}

void HeroSpeechWindow::MirrorFor(TutorialActions::Speech::Anchors anchor) {
    // A window anchored to the right is flipped by a negative X scale. The text gets the same
    // sign, so that under the flipped window the two cancel out and it stays readable. Taking the
    // absolute value first keeps repeated calls from flipping back: 1.2 becomes -1.2, and -1.2
    // stays so.
    const float sign = anchor == TutorialActions::Speech::Anchors::Right ? -1.0f : 1.0f;
    Transform& window = GetTransform();
    const Vector3 scale = window.LocalScale();
    window.SetLocalScale(Vector3(sign * std::abs(scale.X), scale.Y, scale.Z));
    Transform& text = ActiveText().Text->GetTransform();
    const Vector3 textScale = text.LocalScale();
    text.SetLocalScale(Vector3(sign * std::abs(textScale.X), textScale.Y, textScale.Z));
}

void HeroSpeechWindow::PlaceHolder(TutorialActions::Speech::Anchors anchor) {
    const bool centred =
        anchor == TutorialActions::Speech::Anchors::Center || anchor == TutorialActions::Speech::Anchors::UpCenter;
    RectTransform& holder = *ActiveText().Holder;
    // The pivot is the middle of the bottom edge for centred anchors and the bottom left corner
    // for the rest. The zero position below then puts that point on the parent's origin.
    holder.SetPivot(centred ? Vector2(0.5f, 0.0f) : Vector2(0.0f, 0.0f));
    holder.SetLocalPosition(Vector3());
}

std::string HeroSpeechWindow::SpeechText() const {
    return ActiveText().Text->GetText();
}

void HeroSpeechWindow::SetSpeechText(std::string text) {
    ActiveText().Text->SetText(std::move(text));
    ShowAllText();
}

void HeroSpeechWindow::ShowAllText() {
    ActiveText().Text->MaxVisibleCharacters = Label::AllCharacters;
}

void HeroSpeechWindow::StartReveal() {
    // A reveal of the previous line would go on counting over the new one.
    if (TextAppearRoutine) {
        StopRoutine(TextAppearRoutine);
    }
    TextAppearRoutine = StartRoutine(ShowText());
}

Routine HeroSpeechWindow::ShowText() {
    const Handle<Label> text = ActiveText().Text;
    // The text is decoded so that one step shows one whole character rather than one byte of it.
    const std::u32string characters = Utf8::Decode(text->GetText());
    const int length = static_cast<int>(characters.size());
    int visible = 0;
    text->MaxVisibleCharacters = 0;
    float schedule = engine::Time::SinceSceneLoad();
    while (true) {
        // Catches up on all characters that fell due since the last frame, so the speed does not
        // depend on the frame rate. With pauses of 0.05 seconds, the first character shows at once
        // and a frame 0.12 seconds later adds two more.
        while (schedule <= engine::Time::SinceSceneLoad()) {
            if (visible >= length) {
                // Cleared first so that StopTyping does not try to stop the routine it is called
                // from; it still tells the actor that the typing has ended.
                TextAppearRoutine = {};
                StopTyping();
                co_return;
            }
            const SpeechTypeConfig::TimeConfig& pause =
                SpeechTypeConfig->PauseOf(Utf8::Encode(characters.substr(visible, 1)));
            if (pause.Pause <= 0.0f) {
                visible = length;  // A pause that would never pass shows the rest at once.
                text->MaxVisibleCharacters = visible;
                continue;
            }
            schedule += pause.Pause;
            ++visible;
            // Text listed in SkipNext appears together with the character before it, at no extra
            // pause, and the first match wins. If a dot skips two more dots, "Wait... go" jumps
            // from 5 to 7 visible characters. The skip must leave at least one character after it,
            // so in "Wait..." the last dots come one by one.
            for (const std::string& skip : pause.SkipNext) {
                const std::u32string next = Utf8::Decode(skip);
                const int skipLength = static_cast<int>(next.size());
                if (visible < length && visible + skipLength < length &&
                    characters.compare(visible, next.size(), next) == 0) {
                    visible += skipLength;
                    break;
                }
            }
            text->MaxVisibleCharacters = visible;
        }
        co_yield NextFrame;
    }
}

// Returns true only if it cut a reveal short, which tells the click handler that this click is
// used up. The actor is told in either case.
bool HeroSpeechWindow::StopTyping() {
    if (Actor) {
        Actor->OnStopType();
    }
    if (!TextAppearRoutine) {
        return false;
    }
    StopRoutine(TextAppearRoutine);
    TextAppearRoutine = {};
    ShowAllText();
    return true;
}

void HeroSpeechWindow::OnContinueActionHandled() {
    if (StopTyping()) {
        return;
    }
    // In development builds this flag replays the line instead of going on, and Action stays
    // stored.
    if (DebugTestTyping && BuildConsts::IsDevelopmentBuild) {
        StartReveal();
        return;
    }
    // Action is emptied before it runs, so it cannot run twice, and a callback that calls Activate
    // keeps the new Action it sets.
    const Callback pending = std::exchange(Action, {});
    if (pending) {
        pending();
    }
    OnContinueAction();
}

void HeroSpeechWindow::OnStartAction() {
    const Callback pending = std::exchange(Action, {});
    if (pending) {
        pending();
    }
}

// Keeps Actor, unlike Close, so the speaker is still known if the window is shown again.
void HeroSpeechWindow::Hide() {
    if (Actor) {
        Actor->OnStop();
    }
    GetSceneObject().SetActive(false);
}

void HeroSpeechWindow::Close() {
    StopSpeaker();
    Destroy(&GetSceneObject());
}

void HeroSpeechWindow::Deactivate() {
    GetSceneObject().SetActive(false);
    if (Actor) {
        Actor->OnStop();
    }
}

void HeroSpeechWindow::StopSpeaker() {
    if (Actor) {
        Actor->OnStop();
    }
    // Forgetting the actor keeps it from being stopped a second time when Close is followed by
    // WhenDestroyed.
    Actor = nullptr;
}

void HeroSpeechWindow::WhenEnabled() {
    // Does nothing if a reveal is already under way, so that it does not start over.
    if (!IsHint && Actor && !TextAppearRoutine) {
        StartReveal();
    }
}

void HeroSpeechWindow::WhenDestroyed() {
    StopSpeaker();
}

void HeroSpeechWindow::EachFrame() {
    const Handle<Button>& button = ActiveText().ClickToContinueButton;
    // The keys work only while the continue button is visible, so they cannot pass a line that
    // offers no button.
    if (button && button->GetSceneObject().IsActiveInHierarchy() && ContinueKeyPressed()) {
        button->OnAndroidBackbutton();
    }
}

bool HeroSpeechWindow::ContinueKeyPressed() {
    return InputHelper::KeyPressed(Key::Space) || InputHelper::KeyPressed(Key::Enter) ||
           InputHelper::KeyPressed(Key::NumpadEnter);
}

}
