#pragma once

#include "meta/menu/players/PlayerPanelUI.h"

#include <functional>
#include <vector>

namespace engine {

class Image;
class Sprite;

}

namespace game {

class ItemIconUI;

/// A player's row on the friends screens: the common panel, the energy gift of a friend in one of three states
/// (waiting to be taken, can be given, given today), and the friend's place and levels in the weekly race.
class FriendPanelUI final : public PlayerPanelUI {
public:
    Handle<SceneObject> Gift;
    std::vector<Handle<SceneObject>> GiftStates;  ///< Waiting, can give, given.
    Handle<game::Button> GiftButton;
    Handle<SceneObject> WeeklyLevelsRoot;
    Handle<game::Text> WeeklyLevelsText;
    Handle<ItemIconUI> TopRewardIcon;
    Handle<SceneObject> PlaceArea;
    Handle<game::Text> PlaceNumber;
    Handle<engine::Image> PrizePlaceIcon;
    std::vector<Ref<engine::Sprite>> PrizePlaceIcons;  ///< By placement.
    std::function<void()> OnRefresh;

    void Init(const Ref<PublicPlayerInfo>& card, std::function<void(const std::string&)> action,
              bool interactable) override;
    std::string ReportSource() const override { return "Friends"; }
    /// The weekly race's place and levels; a negative placement hides them.
    void InitWeekly(int placement);
    void InitGift(std::function<void()> onRefresh);
    void UpdateGiftStatus();
    /// Takes the friend's waiting gift or gives one.
    void OnGift();
    void RemoveFriend();

private:
    void ShowGiftState(int state);
    void HideWeekly();
};

}
