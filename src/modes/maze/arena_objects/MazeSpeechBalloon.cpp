/*
 * Shows a text until the player taps, then runs one callback. Show subscribes to the input gesture
 * and Hide unsubscribes, so taps are heard only while the balloon is up.
 */
#include "modes/maze/arena_objects/MazeSpeechBalloon.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "modes/maze/camera/MazeInput.h"

namespace game {

DESCRIBE(MazeSpeechBalloon, Component) {
    FIELD(Root);
    FIELD(Label);
    FIELD(DismissDelay);
}

void MazeSpeechBalloon::WhenCreated() {
    if (Root) {
        Root->SetActive(false);
    }
}

void MazeSpeechBalloon::Show(const std::string& text, std::function<void()> onHidden) {
    if (Label) {
        Label->SetText(text);
    }
    if (Root) {
        Root->SetActive(true);
    }
    IsVisible = true;
    ShownTime = Time::Now();
    HiddenAction = std::move(onHidden);
    MazeInput::OnGestureStarted.Add(this, &MazeSpeechBalloon::DismissOnTap);
}

void MazeSpeechBalloon::DismissOnTap() {
    // Ignores early taps: with a DismissDelay of 0.5, a tap 0.3 seconds after Show does nothing.
    if (Time::Now() - ShownTime >= DismissDelay) {
        Hide();
    }
}

void MazeSpeechBalloon::Hide() {
    if (!IsVisible) {
        return;
    }
    MazeInput::OnGestureStarted.Remove(this, &MazeSpeechBalloon::DismissOnTap);
    if (Root) {
        Root->SetActive(false);
    }
    IsVisible = false;
    // The action is taken out before it runs, so it may call Show again without its new callback
    // being lost.
    const std::function<void()> action = std::exchange(HiddenAction, nullptr);
    if (action) {
        action();
    }
}

void MazeSpeechBalloon::WhenDestroyed() {
    // The event outlives the balloon and must not call it afterwards; a pending action is not run.
    MazeInput::OnGestureStarted.Remove(this, &MazeSpeechBalloon::DismissOnTap);
}

}
