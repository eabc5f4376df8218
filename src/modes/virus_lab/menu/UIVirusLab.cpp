// The windows of the virus lab that the menu opens; the modes stand above the meta-game, so they define their own.
#include "meta/menu/UI.h"

#include "meta/profile/Game.h"
#include "modes/virus_lab/menu/VirusLabPackDelegate.h"

namespace game {

void UI::OpenVirusLab() {
    Game::StartVirusLab();
}

void UI::OpenVirusLabDiscount() {
    // Stateless: it answers from the current profile, so one serves every player and every scene.
    static const Ref<VirusLabPackDelegate> delegate = New<VirusLabPackDelegate>();
    delegate->OpenPackPopup();
}

}
