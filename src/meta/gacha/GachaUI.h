#pragma once

#include "meta/gacha/GachaConfig.h"
#include "meta/menu/RefreshableUI.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"
#include "presentation/widgets/CloseButton.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class ScrollView;
class Slider;
}

namespace game {

class GachaItemUI;
class ItemIconUI;
class PriceIconUI;
class ReceivedRewards;
class Text;

/// The gacha screen: a scrolling list of chest panels, one a chest type.
class GachaUI final : public BehaviourWithPlayerProfile, public CloseButton::IHandler {
public:
    Handle<engine::ScrollView> Scroller;  ///< Optional.

    void Close() override;

private:
    void WhenStarted() override;
};

/// The main-screen button of the gacha, with its badge and its ad badge.
class GachaButtonUI final : public RefreshableUI {
public:
    Handle<SceneObject> Notification;     ///< Optional.
    Handle<SceneObject> NotificationAds;  ///< Optional: shown only while Notification is not.

    void Refresh() override;
    /// Shows the gacha screen of the configuration as a popup.
    void Open();
};

/// One chest type's panel: its level, its level-reward track and its opening buttons.
class GachaPanelUI final : public BehaviourWithPlayerProfile {
public:
    Handle<Text> Level;  ///< Optional.
    Handle<Text> Amount;
    Handle<SceneObject> LockedPanel;          ///< Optional.
    Handle<Text> LockedText;                  ///< Optional.
    Handle<engine::Slider> Progress;          ///< Optional.
    Handle<ItemIconUI> Reward;                ///< Optional.
    Handle<SceneObject> RewardByLevelButton;  ///< Optional.
    Handle<SceneObject> ClaimRewardPanel;     ///< Optional.
    std::vector<Handle<GachaItemUI>> Items;
    Handle<SceneObject> InfoPopup;  ///< Optional.
    std::string Id;

    void Refresh();
    void Info();
    void CollectRewardByLevel();

    /// From `index` on, passes over the items that skip when unaffordable. The index is past the list for none.
    static std::pair<const GachaConfig::Item*, int32_t> FindAvailableItem(const GachaConfig::GachaData& chest,
                                                                          int32_t index);

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
};

/// One opening button of a chest panel: the price, or the safes held.
class GachaItemUI final : public BehaviourWithPlayerProfile {
public:
    std::string AmountKey;                ///< Optional: the localisation key of the amount; else "x{0}".
    Handle<Text> Amount;                  ///< Optional.
    Handle<PriceIconUI> Price;            ///< Optional.
    Handle<SceneObject> Notification;     ///< Optional.
    Handle<SceneObject> NotificationAds;  ///< Optional.
    Handle<SceneObject> ClaimFx;          ///< Optional.

    void Init(const GachaConfig::Item* item, std::string id, int32_t index, std::function<void()> refresh);
    void Open();
    void OpenAndShowRewards(int32_t index, std::function<void()> previousClose);
    /// Offers the next available item of the chest type in the shown popup, when it can offer one.
    void SetupOpenMore(const Handle<SceneObject>& popup, int32_t index, std::function<void()> previousClose);

private:
    void ShowOpened(const Ref<ReceivedRewards>& rewards, int32_t index, std::function<void()> previousClose);

    std::function<void()> _refresh;
    std::string _id;
    int32_t _index = 0;
};

}
