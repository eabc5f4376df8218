/*
 * Shows the hero's speech and listens for touches only while it is up: Show subscribes to the
 * gesture event, and Hide or destruction unsubscribes.
 */
#include "modes/maze/hero/MazeHeroSpeech.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "modes/maze/camera/MazeInput.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(MazeHeroSpeech, Component) {
    FIELD(Root);
    FIELD(Label);
    FIELD(DismissDelay);
}

void MazeHeroSpeech::WhenCreated() {
    Root->SetActive(false);
}

void MazeHeroSpeech::Show(const std::string& text) {
    Label->SetText(text);
    Root->SetActive(true);
    _isVisible = true;
    _shownTime = Time::Now();
    // Removing first keeps a single subscription when Show is called on a visible balloon.
    MazeInput::OnGestureStarted.Remove(this, &MazeHeroSpeech::DismissOnTap);
    MazeInput::OnGestureStarted.Add(this, &MazeHeroSpeech::DismissOnTap);
}

void MazeHeroSpeech::DismissOnTap() {
    // With a delay of 1, a balloon shown at 10.0 ignores a touch at 10.9 and closes on one at
    // 11.0.
    if (_isVisible && Time::Now() >= _shownTime + DismissDelay) {
        Hide();
    }
}

void MazeHeroSpeech::Hide() {
    MazeInput::OnGestureStarted.Remove(this, &MazeHeroSpeech::DismissOnTap);
    Root->SetActive(false);
    _isVisible = false;
}

void MazeHeroSpeech::WhenDestroyed() {
    MazeInput::OnGestureStarted.Remove(this, &MazeHeroSpeech::DismissOnTap);
}

}
