/*
 * Shows the running event's icon and badge on a button that opens the event window, and destroys
 * the button's object as soon as a refresh or a tap finds no available event with achievements.
 */
#include "meta/grand_kickoff/GrandKickoffButton.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "meta/grand_kickoff/GrandKickoffComponent.h"
#include "meta/grand_kickoff/GrandKickoffUI.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"

namespace game {

DESCRIBE(GrandKickoffButton, Component) {
    FIELD(GrandKickoffUI);
    FIELD(Budge);
    FIELD(Icon);
    FIELD(Type).Optional();
    METHOD(ShowAchievementsUI);
}

bool GrandKickoffButton::CanShow() const {
    if (!HasProfile()) {
        return false;
    }
    const GrandKickoffComponent& event = Profile().GrandKickoff();
    return event.Available() && !event.GetAchievements().empty();
}

void GrandKickoffButton::Refresh() {
    if (!CanShow()) {
        Destroy(&GetSceneObject());
        return;
    }
    const GrandKickoffComponent& event = Profile().GrandKickoff();
    if (const Ref<Sprite>& icon = event.ActiveConfig()->ButtonIcon) {
        Icon->SetSprite(icon);
    }
    // Day -1 covers every day, so the badge also lights for rewards left from earlier days.
    Budge->SetActive(event.HasAnythingToCollect(-1));
}

void GrandKickoffButton::ShowAchievementsUI() {
    // Tested again because the event's time can run out between the last refresh and the tap.
    if (!CanShow()) {
        Destroy(&GetSceneObject());
        return;
    }
    UI::ShowPopup(GrandKickoffUI);
}

}
