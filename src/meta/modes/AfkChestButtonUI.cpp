/*
 * Shows on a button how full the idle chest is, with its level and badge, and opens the chest
 * window. The state is read from AfkChestComponent on each Refresh; nothing here polls the clock.
 */
#include "meta/modes/AfkChestButtonUI.h"

#include "engine/reflect/Describe.h"
#include "meta/menu/UI.h"
#include "meta/modes/AfkChestComponent.h"
#include "meta/modes/AfkChestUI.h"
#include "meta/profile/PlayerProfile.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(AfkChestButtonUI, Component) {
    FIELD(Notification).Optional();
    FIELD(LevelText).Optional();
    FIELD(EmptyContainer).Optional();
    FIELD(PartiallyContainer).Optional();
    FIELD(FullContainer).Optional();
    METHOD(Open);
}

namespace {

void ShowIf(const Handle<SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}

void AfkChestButtonUI::Refresh() {
    if (!HasProfile() || !Profile().AfkChest().Config()) {
        return;
    }
    const AfkChestComponent& chest = Profile().AfkChest();
    const bool full = chest.IsFullFilled();
    // IsPartiallyFilled can stay true for a full chest, so full takes precedence and just one
    // container shows. A chest short of NotificationSeconds appears as empty even if it holds
    // something.
    const bool partial = !full && chest.IsPartiallyFilled();
    ShowIf(EmptyContainer, !full && !partial);
    ShowIf(PartiallyContainer, partial);
    ShowIf(FullContainer, full);
    ShowIf(Notification, chest.NeedShowNotification());
    if (LevelText) {
        LevelText->SetText(Localized("common.level", chest.Level()));
    }
}

void AfkChestButtonUI::Open() {
    AfkChestUI::Open();
}

}
