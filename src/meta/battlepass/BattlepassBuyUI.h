#pragma once

#include "core/pools/BehavioursPoolList.h"
#include "meta/battlepass/BattlePassRewardType.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"
#include "presentation/widgets/CloseButton.h"

#include <string>

namespace game {

class IBattlePass;
class ItemIconUI;
class Text;
class TitleWithDescriptionShowTooltip;
struct PurchasePassConfig;

/// The purchase popup of a paid track: every reward the track holds this season, the frame that comes with it, the
/// time left and the price. It calls its opener back once, when it closes.
class BattlepassBuyUI final : public BehaviourWithPlayerProfile, public CloseButton::IHandler {
public:
    Handle<Text> TimeRemainText;
    Handle<Text> DescriptionText;
    Handle<Text> PricePremiumText;
    Handle<Transform> ItemsContainer;
    Handle<SceneObject> FrameReward;
    Handle<TitleWithDescriptionShowTooltip> FrameTooltip;
    Handle<IBattlePass> Pass;
    BattlePassRewardType RewardType = BattlePassRewardType::Premium;
    Callback OnRefresh;
    BehavioursPoolList<ItemIconUI> ItemUis;
    std::string Source;

    void Init(Handle<IBattlePass> pass, BattlePassRewardType type, Callback refresh, std::string source);
    void OnBuy();
    void OnClose();
    void Close() override { OnClose(); }
    /// The description key of the track's entry; empty without one.
    std::string PurchaseDescription() const;
    int32_t PriceTier() const;

private:
    void WhenCreated() override;
    void ShowRewards();
    void RefreshTimer();
    const PurchasePassConfig* Entry() const;
};

}
