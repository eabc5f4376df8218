// The tab openers of UI: each one the same way everywhere, whatever asks for it.
#include "meta/menu/TabSelector.h"
#include "meta/menu/UI.h"

namespace game {

namespace {

/// Does nothing more when no tab bar lives, outside the main menu.
void SwitchTab(void (TabSelector::*open)()) {
    UI::DestroyAllPopups();
    if (const Handle<TabSelector> tabSelector = UI::GetTabSelector()) {
        (*tabSelector.*open)();
    }
}

}

void UI::OpenMainTab() {
    SwitchTab(&TabSelector::OpenMain);
}

void UI::OpenShopTab() {
    // TODO(feature): a locked shop shows its locked text instead, once shops have their feature gate.
    SwitchTab(&TabSelector::OpenShop);
}

void UI::OpenEquipmentTab() {
    // TODO(feature): locked equipment shows its locked text instead, once equipment has its feature gate.
    SwitchTab(&TabSelector::OpenEquipment);
}

void UI::OpenEvolveTab() {
    // TODO(feature): a locked evolve shows its locked text instead, once evolve has its feature gate.
    SwitchTab(&TabSelector::OpenEvolve);
}

void UI::OpenFriends() {
    // TODO(feature): locked friends show their locked text instead, once friends have their feature gate.
    SwitchTab(&TabSelector::OpenFriends);
}

void UI::OpenPets() {
    // TODO(feature): locked pets show their locked text, and the equipment tab turns to its pets page, once pets exist.
    SwitchTab(&TabSelector::OpenEquipment);
}

}
