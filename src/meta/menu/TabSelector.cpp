/*
 * Handles the menu's tab selection. A tab is opened through the bar, which calls back OnSelect;
 * that refuses or accepts the index, creates missing content, records the index and refreshes the
 * listed views. The index is static, so a newly made menu starts on the tab the last one left. The
 * back key reads the same index to choose between returning to the main tab and the default
 * action.
 */
#include "meta/menu/TabSelector.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Scenes.h"
#include "meta/evolve/EvolveComponent.h"
#include "meta/evolve/EvolveConfig.h"
#include "meta/friends/FriendsComponent.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/heroes/screens/EquipTab.h"
#include "meta/menu/RefreshableUI.h"
#include "meta/menu/ResourcesFlyRecieverUI.h"
#include "meta/menu/UI.h"
#include "meta/menu/VisualConfig.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/shop/MainShopComponent.h"
#include "meta/shop/ShopTabs.h"
#include "meta/shop/ShopsConfig.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/widgets/AndroidBackButton.h"
#include "presentation/widgets/SystemMessageUI.h"
#include "presentation/widgets/TabBarUI.h"

namespace game {

namespace {

// No feature means no lock, so a tab whose config is missing stays open.
bool IsLocked(const Ref<FeatureConfig>& feature) {
    return feature && !feature->IsUnlocked();
}

Ref<FeatureConfig> ShopFeature(PlayerProfile& profile) {
    const Ref<ShopsConfig>& shops = profile.MainShop().Shops;
    return shops ? shops->Feature : nullptr;
}

Ref<FeatureConfig> EvolveFeature(PlayerProfile& profile) {
    const Ref<EvolveConfig>& evolve = profile.Evolve().Config();
    return evolve ? evolve->Feature : nullptr;
}

Ref<FeatureConfig> FriendsFeature(PlayerProfile& profile) {
    const Ref<FriendsConfig>& friends = profile.Friends().Config();
    return friends ? friends->Feature : nullptr;
}

}

DESCRIBE(TabSelector::ResourcesFlyRecieverTarget) {
    FIELD(Name);
    FIELD(Reciever);
}

DESCRIBE(TabSelector, BehaviourWithPlayerProfile) {
    FIELD(TabBarUI);
    FIELD(TabContentTemplates).Optional();
    FIELD(RefreshOnSelectUIs).Optional();
    FIELD(MainIndex);
    FIELD(EquipmentIndex);
    FIELD(ShopIndex);
    FIELD(EvolveIndex);
    FIELD(FriendIndex);
    FIELD(ResourcesFlyRecieverTargets).Optional();
    METHOD(OpenMain);
}

// Back to -1, so that the next selector made starts on its own main tab.
ON_RESET {
    TabSelector::LastIndex = -1;
}

void TabSelector::OpenTab(int index) {
    TabBarUI->Select(index, false);
}

void TabSelector::OpenMain() {
    OpenTab(MainIndex);
}

void TabSelector::OpenEquipment() {
    OpenTab(EquipmentIndex);
}

void TabSelector::OpenShop() {
    OpenTab(ShopIndex);
}

void TabSelector::OpenEvolve() {
    OpenTab(EvolveIndex);
}

void TabSelector::OpenFriends() {
    OpenTab(FriendIndex);
}

void TabSelector::OpenPets() {
    // Opened first, since the page's EquipTab may only come into being with the tab's content; if
    // none is found, only the tab changes.
    OpenEquipment();
    if (const Handle<EquipTab> equipTab = Scenes::FindComponent<EquipTab>()) {
        equipTab->Select(EquipTab::PetsTab);
    }
}

void TabSelector::OpenHeroes() {
    OpenEquipment();
    if (const Handle<EquipTab> equipTab = Scenes::FindComponent<EquipTab>()) {
        equipTab->Select(EquipTab::HeroesTab);
    }
}

bool TabSelector::OnSelect(int index) {
    if (IsRefused(index)) {
        return false;
    }
    CreateContent(index);
    // Stored after the content is made and before the refresh, so that a view asking for the last
    // index gets the new tab.
    LastIndex = index;
    RefreshViews();
    return true;
}

Handle<ResourcesFlyRecieverUI> TabSelector::GetResourcesFlyRecieverTarget(const std::string& name) const {
    for (const ResourcesFlyRecieverTarget& target : ResourcesFlyRecieverTargets) {
        if (target.Name == name) {
            return target.Reciever;
        }
    }
    return {};
}

void TabSelector::HandleBackButton() {
    if (LastIndex != MainIndex) {
        UI::OpenMainTab();
        return;
    }
    if (AndroidBackButton::DefaultBackButtonAction) {
        AndroidBackButton::DefaultBackButtonAction();
    }
}

/// A banned player is told why the friends are shut; locked features are refused without a word.
bool TabSelector::IsRefused(int index) const {
    // Tested before the lock, so that a banned player gets the message even where the friends are
    // locked too.
    if (index == FriendIndex && HasProfile() && Profile().Ban) {
        SystemMessageUI::Show({.MainText = Localized("clan_ui.cheater"), .OkButtonText = Localized("common.close")});
        return true;
    }
    if (index == FriendIndex && HasProfile() && IsLocked(FriendsFeature(Profile()))) {
        return true;
    }
    if (index == EvolveIndex && HasProfile() && IsLocked(EvolveFeature(Profile()))) {
        return true;
    }
    // Without a profile, no tab is refused.
    return index == ShopIndex && HasProfile() && IsLocked(ShopFeature(Profile()));
}

/// The content goes first among the siblings, so that the bar and the top bar lie above it.
void TabSelector::CreateContent(int index) {
    const Ref<TabBarUI::BarButton> button = TabBarUI->GetButton(index);
    // A bar may have more tabs than templates: with four templates index 4 is out of range, and
    // the tab opens without new content.
    const bool inRange = index >= 0 && index < static_cast<int>(TabContentTemplates.size());
    // Content already on the button is kept, so a tab's content is not made twice.
    if (!button || !button->Content.empty() || !inRange || !TabContentTemplates[index]) {
        return;
    }
    const Handle<SceneObject>& contentTemplate = TabContentTemplates[index];
    const Handle<SceneObject> content = Instantiate(contentTemplate, GetTransform().Parent());
    content->GetTransform().SetSiblingIndex(0);
    content->SetName(contentTemplate->Name());
    // Once found it is kept, so later tabs are not searched.
    if (!_shopTabs) {
        _shopTabs = content->GetComponent<game::ShopTabs>();
    }
    button->Content = {content};
}

void TabSelector::RefreshViews() const {
    for (const Handle<RefreshableUI>& view : RefreshOnSelectUIs) {
        if (view) {
            view->Refresh();
        }
    }
}

void TabSelector::WhenCreated() {
    UI::Register(this);
    // With MainIndex 2 the first menu turns -1 into 2; if tab 4 was selected last, the next menu
    // keeps 4.
    if (LastIndex == -1) {
        LastIndex = MainIndex;
    }
    // Registered as the scene is made, before any popup that the menu shows as it starts, so that those close first.
    AndroidBackButton::Register({this, &TabSelector::HandleBackButton});
}

void TabSelector::WhenStarted() {
    // Set before OpenTab, so that this first selection already creates its content and refreshes
    // the views.
    TabBarUI->OnSelect = [self = Handle<TabSelector>(this)](int index) { return self->OnSelect(index); };
    OpenTab(LastIndex);
    TabBarUI->HapticType = [] { return UI::Config().Haptic.ChangeTab; };
}

void TabSelector::WhenDestroyed() {
    // Unregistered with the same pair of object and method that WhenCreated registered.
    AndroidBackButton::Unregister({this, &TabSelector::HandleBackButton});
}

}
