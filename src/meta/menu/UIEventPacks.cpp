/*
 * Opens the discount packs of three events, each through its own delegate, which is made on the
 * first call and reused by every later one. The methods hand over to OpenPackPopup and report
 * nothing back, so a caller cannot tell whether a popup appeared.
 */
#include "meta/menu/UI.h"

#include "meta/events/archer/ArcherPackDelegate.h"
#include "meta/events/frontier/menu/FrontierPackDelegate.h"
#include "meta/events/lucky_board/LuckyBoardPackDelegate.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"

namespace game {

void UI::OpenLuckyBoardDiscount() {
    static const Ref<LuckyBoardPackDelegate> delegate = New<LuckyBoardPackDelegate>();
    delegate->OpenPackPopup();
}

void UI::OpenArcherDiscount() {
    static const Ref<ArcherPackDelegate> delegate = New<ArcherPackDelegate>();
    delegate->OpenPackPopup();
}

void UI::OpenFrontierDiscount() {
    // Stateless: it answers from the current profile, so one serves every player and every scene.
    static const Ref<FrontierPackDelegate> delegate = New<FrontierPackDelegate>();
    delegate->OpenPackPopup();
}

}
