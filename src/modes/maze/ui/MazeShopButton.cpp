/*
 * Subscribes OpenShop to the button's click on creation. A click opens the discount pack if a maze
 * is active and its hero exists and can interact; otherwise nothing happens.
 */
#include "modes/maze/ui/MazeShopButton.h"

#include "engine/reflect/Describe.h"
#include "meta/menu/UI.h"
#include "modes/maze/hero/MazeHero.h"
#include "modes/maze/world/Maze.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(MazeShopButton, Component) {
    FIELD(Button);
    METHOD(OpenShop);
}

void MazeShopButton::WhenCreated() {
    Button->onClick().Add(this, &MazeShopButton::OpenShop);
}

void MazeShopButton::OpenShop() {
    if (Maze::Active && Maze::Active->Hero && Maze::Active->Hero->CanInteract()) {
        UI::OpenMazeDiscount();
    }
}

}
