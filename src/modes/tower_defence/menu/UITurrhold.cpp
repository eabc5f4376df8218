// The windows of the tower-defence event that the menu opens; the modes stand above the meta-game, so they define their
// own.
#include "meta/menu/UI.h"

#include "modes/tower_defence/menu/TurrholdPackDelegate.h"

namespace game {

void UI::OpenTurrholdDiscount() {
    // Stateless: it answers from the current profile, so one serves every player and every scene.
    static const Ref<TurrholdPackDelegate> delegate = New<TurrholdPackDelegate>();
    delegate->OpenPackPopup();
}

}
