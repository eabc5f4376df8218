// The windows of the maze that the menu opens; the modes stand above the meta-game, so they define their own.
#include "meta/menu/UI.h"

#include "modes/maze/menu/MazePackDelegate.h"
#include "modes/maze/state/MazeComponent.h"

namespace game {

void UI::OpenMazeDiscount() {
    // Stateless: it answers from the current profile, so one serves every player and every scene.
    static const Ref<MazePackDelegate> delegate = New<MazePackDelegate>();
    delegate->OpenPackPopup();
}

void UI::OpenMazeInfo() {
    const MazeComponent* maze = MazeComponent::Current();
    if (maze && maze->Config() && maze->Config()->InfoUI) {
        ShowPopup(maze->Config()->InfoUI);
    }
}

}
