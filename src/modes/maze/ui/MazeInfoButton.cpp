/*
 * Subscribes OpenInfo to the button's click on creation. A click shows TutorialPopup when a maze
 * is active and its hero exists and can interact; otherwise it is ignored.
 */
#include "modes/maze/ui/MazeInfoButton.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/menu/UI.h"
#include "modes/maze/hero/MazeHero.h"
#include "modes/maze/world/Maze.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(MazeInfoButton, Component) {
    FIELD(Button);
    FIELD(TutorialPopup);
    METHOD(OpenInfo);
}

void MazeInfoButton::WhenCreated() {
    Button->onClick().Add(this, &MazeInfoButton::OpenInfo);
}

void MazeInfoButton::OpenInfo() {
    if (Maze::Active && Maze::Active->Hero && Maze::Active->Hero->CanInteract()) {
        UI::ShowPopup(TutorialPopup);
    }
}

}
