/*
 * Plays a place name as a timed routine: wait, appear, reveal the text letter by letter, hold,
 * disappear and hide. Show restarts that routine, so at most one title runs at a time. The static
 * handle gives other code the current view, and a title requested earlier is fetched from the
 * battle when the view starts.
 */
#include "modes/virus_lab/ui/hud/VirusLabLocationTitleUI.h"

#include "engine/animation/Animator.h"
#include "engine/math/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "modes/virus_lab/world/VirusLabBattle.h"
#include "presentation/localisation/Text.h"

#include <algorithm>

namespace game {

DESCRIBE(VirusLabLocationTitleUI, Component) {
    FIELD(Holder);
    FIELD(Text);
    FIELD(Animator).Optional();
    FIELD(StartDelay);
    FIELD(AppearTime);
    FIELD(CharactersPerSecond);
    FIELD(HoldTime);
    FIELD(HideTime);
}

ON_RESET {
    VirusLabLocationTitleUI::Active = {};
}

void VirusLabLocationTitleUI::WhenCreated() {
    Active = this;
    Holder->SetActive(false);
    Text->GetSceneObject().SetActive(false);
}

void VirusLabLocationTitleUI::WhenStarted() {
    std::string pending;
    if (VirusLabBattle::Active && VirusLabBattle::Active->TryTakePendingLocationTitle(pending)) {
        Show(pending);
    }
}

// The handle is cleared only if it still points here, so a newer view that has taken it over stays
// reachable.
void VirusLabLocationTitleUI::WhenDestroyed() {
    if (Active.Get() == this) {
        Active = {};
    }
}

void VirusLabLocationTitleUI::Show(const std::string& text) {
    StopRoutine(_routine);
    _routine = StartRoutine(Play(text));
}

void VirusLabLocationTitleUI::PlayState(const char* state) const {
    if (Animator) {
        Animator->Play(state);
    }
}

// The text is taken by value because the routine outlives the call to Show, and a reference could
// dangle after the first wait.
Routine VirusLabLocationTitleUI::Play(std::string text) {
    Holder->SetActive(false);
    Text->GetSceneObject().SetActive(false);
    co_yield WaitSeconds(StartDelay);
    Holder->SetActive(true);
    Text->GetSceneObject().SetActive(true);
    // No letters are visible when the text is set, so the whole title does not flash before it
    // types out.
    Text->MaxVisibleCharacters = 0;
    Text->SetText(text);
    const int total = Text->CharacterCount();
    PlayState("Appear");
    co_yield WaitSeconds(AppearTime);
    float shown = 0.0f;
    // A speed of 0 or less would never finish: the title then shows whole.
    if (CharactersPerSecond <= 0.0f) {
        Text->MaxVisibleCharacters = total;
    }
    while (Text->MaxVisibleCharacters < total) {
        // Fractions of a letter add up across frames: 20 letters a second at 60 frames a second is
        // a third of a letter each frame, so a new one shows about every third frame.
        shown += CharactersPerSecond * Time::Delta();
        Text->MaxVisibleCharacters = std::min(Math::FloorToInt(shown), total);
        co_yield NextFrame;
    }
    co_yield WaitSeconds(HoldTime);
    PlayState("Disappear");
    co_yield WaitSeconds(HideTime);
    Holder->SetActive(false);
}

}
