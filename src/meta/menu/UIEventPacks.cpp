#include "meta/menu/UI.h"

#include "meta/events/archer/ArcherPackDelegate.h"
#include "meta/events/frontier/menu/FrontierPackDelegate.h"
#include "meta/events/lucky_board/LuckyBoardPackDelegate.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "modes/maze/menu/MazePackDelegate.h"
#include "modes/maze/state/MazeComponent.h"
#include "modes/mining/idle_miner/menu/IdleMinerPackDelegate.h"
#include "modes/tower_defence/menu/TurrholdPackDelegate.h"

namespace game {

void UI::OpenTurrholdDiscount() {
    // Stateless: it answers from the current profile, so one serves every player and every scene.
    static const Ref<TurrholdPackDelegate> delegate = New<TurrholdPackDelegate>();
    delegate->OpenPackPopup();
}

void UI::OpenIdleMinerDiscount() {
    static const Ref<IdleMinerPackDelegate> delegate = New<IdleMinerPackDelegate>();
    delegate->OpenPackPopup();
}

void UI::OpenLuckyBoardDiscount() {
    static const Ref<LuckyBoardPackDelegate> delegate = New<LuckyBoardPackDelegate>();
    delegate->OpenPackPopup();
}

void UI::OpenArcherDiscount() {
    static const Ref<ArcherPackDelegate> delegate = New<ArcherPackDelegate>();
    delegate->OpenPackPopup();
}

void UI::OpenFrontierDiscount() {
    // Stateless like the tower-defence one.
    static const Ref<FrontierPackDelegate> delegate = New<FrontierPackDelegate>();
    delegate->OpenPackPopup();
}

void UI::OpenMazeDiscount() {
    // Stateless like the tower-defence one.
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
