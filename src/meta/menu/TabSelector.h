#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <string>
#include <vector>

namespace game {

class RefreshableUI;
class ResourcesFlyRecieverUI;
class ShopTabs;
class TabBarUI;

/// Drives the tab bar at the foot of the main menu: remembers the tab selected last across visits, creates a tab's
/// content when the tab is first selected, refuses locked tabs, and takes the back key back to the main tab.
class TabSelector final : public BehaviourWithPlayerProfile {
public:
    Handle<game::TabBarUI> TabBarUI;
    /// By tab; an empty entry creates nothing.
    std::vector<Handle<SceneObject>> TabContentTemplates;
    /// Drawn again after each accepted selection.
    std::vector<Handle<RefreshableUI>> RefreshOnSelectUIs;
    int MainIndex = 0;
    int EquipmentIndex = 0;
    int ShopIndex = 0;
    int EvolveIndex = 0;
    int FriendIndex = 0;

    /// A counter inside the tabs that rewards fly to, by name.
    struct ResourcesFlyRecieverTarget {
        std::string Name;
        Handle<ResourcesFlyRecieverUI> Reciever;
    };

    std::vector<ResourcesFlyRecieverTarget> ResourcesFlyRecieverTargets;

    /// The tab selected last, for the whole run of the program; -1 until the first tab bar is made.
    static inline int LastIndex = -1;

    static int GetLastIndex() { return LastIndex; }

    /// The shop's own tab bar, taken from the first created tab content that carries one; none before.
    Handle<game::ShopTabs> ShopTabs() const { return _shopTabs; }

    /// Selects without haptic feedback; a refused tab keeps the selection as it was.
    void OpenTab(int index);
    void OpenMain();
    void OpenEquipment();
    void OpenShop();
    void OpenEvolve();
    void OpenFriends();
    /// The equipment tab, turned to its pets page.
    void OpenPets();
    /// The equipment tab, turned to its heroes page.
    void OpenHeroes();
    /// Whether the tab may be selected; accepting it creates its content the first time.
    bool OnSelect(int index);
    /// The first of that name.
    Handle<ResourcesFlyRecieverUI> GetResourcesFlyRecieverTarget(const std::string& name) const;
    /// Back to the main tab, or the default back action on it.
    void HandleBackButton();

private:
    bool IsRefused(int index) const;
    void CreateContent(int index);
    void RefreshViews() const;

    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDestroyed() override;

    Handle<game::ShopTabs> _shopTabs;
};

}
