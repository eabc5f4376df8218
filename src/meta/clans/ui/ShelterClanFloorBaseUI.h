#pragma once

#include "meta/menu/RefreshableUI.h"

#include <functional>
#include <vector>

namespace game {

class Button;
class ClanFeeRewardsPopupUI;
class ClanFeeUI;
class ClanIconUI;
class ClanJoinUI;
struct ClanMessage;
class ClanUI;
class ShelterHeroUI;
class ShelterHeroesInFloorUI;
class Text;

/// What the two clan floors of the shelter share: the clan's plate, the raid and donation buttons with their badges,
/// the popups they open, and the help that the walking members ask for.
class ShelterClanFloorBaseUI : public RefreshableUI {
public:
    Handle<game::ClanFeeUI> ClanFeeUI;
    Handle<game::ClanFeeRewardsPopupUI> ClanFeeRewardsPopupUI;  ///< Optional.
    Handle<game::ClanUI> ClanUI;
    Handle<game::ClanJoinUI> ClanJoinUI;
    Handle<SceneObject> ClanRaidUI;  ///< Optional: the raid screen's template.
    Handle<ClanIconUI> ClanIcon;
    Handle<Text> ClanLevel;
    Handle<Text> Name;
    Handle<SceneObject> FeeNotification;
    Handle<SceneObject> RaidNotification;
    Handle<game::Button> Raid;
    int RaidButtonSkinEnabled = 1;
    int RaidButtonSkinDisabled = 0;

    /// Claims every help request of other members that the player can still answer.
    void Help();
    void TapOnFloor();
    void ShowInfo();
    void ShowFindClan();
    void ShowRaid();
    void ShowFee();
    void ShowShop();

    /// The donation badge: free donations left today, or yesterday's rewards waiting.
    bool FeeBadge() const;
    /// The help requests of others that the player can answer.
    static std::vector<ClanMessage> HelpMessages(PlayerProfile& profile);
    /// Gives the first `count` views the action, the others none.
    static void GiveTooltips(const std::vector<Handle<ShelterHeroUI>>& views, int count, std::function<void()> action);

protected:
    void RefreshPlate();
    void RefreshRaidButton();
    /// The published heroes of the members from `first` on, at most MaxInFloor of them, on the floor's heroes.
    std::vector<Handle<ShelterHeroUI>> FillHeroes(ShelterHeroesInFloorUI& heroes, size_t first);
    std::function<void()> HelpAction();
};

}
