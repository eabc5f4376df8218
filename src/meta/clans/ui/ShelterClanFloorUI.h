#pragma once

#include "meta/clans/ui/ShelterClanFloorBaseUI.h"

#include <vector>

namespace game {

class ClanChatUI;
class ClanGiftsUI;
class ClanWarButtonInShelter;
class HeroViewForUI;

/// The shelter's clan floor: without a clan the way to find or found one; with a clan its plate, the chat, gifts,
/// donations, shop, raid and clan war with their badges, the members' heroes walking about (offering their help
/// requests) and the top three by clan coins.
class ShelterClanFloorUI final : public ShelterClanFloorBaseUI {
public:
    Handle<game::ClanChatUI> ClanChatUI;
    Handle<game::ClanGiftsUI> ClanGiftsUI;
    Handle<Text> LockedDescription;
    Handle<Text> Score;
    Handle<SceneObject> NoClanPanel;
    Handle<SceneObject> HasClanPanel;
    Handle<game::Button> JoinButton;
    int JoinButtonLockedSkin = 0;
    int JoinButtonUnlockedSkin = 1;
    Handle<SceneObject> JoinButtonLock;
    Handle<SceneObject> ChatNotification;
    Handle<SceneObject> GiftNotification;
    Handle<ShelterHeroesInFloorUI> HeroesClanWar;  ///< Optional.
    Handle<SceneObject> ClanWar;                   ///< Optional: the clan war's entry.
    Handle<ClanWarButtonInShelter> ClanWarButton;  ///< Optional: the button on it.
    std::vector<Handle<HeroViewForUI>> TopHeroes;

    void Refresh() override;
    void ShowChat();
    void ShowGifts();

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void WhenEnabled() override;
    void RefreshBadges(bool inClan);
    void RefreshPanels(bool inClan);
    void RefreshTopHeroes();
};

}
