#pragma once

#include "engine/scene/Component.h"
#include "meta/battlepass/BattlePassRewardType.h"

#include <string>

namespace game {

class IBattlePass;
class Text;

/// A purchase button of the pass window: the track's price, during the sale the old price beside the sale price, and
/// a value badge.
class BattlePassPurchaseButton final : public engine::Component {
public:
    BattlePassRewardType Type = BattlePassRewardType::Premium;
    Handle<Text> Price;
    Handle<Text> PriceOld;
    Handle<Text> PriceSale;
    Handle<Text> ValueText;
    Handle<SceneObject> ValuePanel;
    std::string ValueKey = "battle_pass.value";

    BattlePassRewardType RewardType() const { return Type; }
    void Refresh(IBattlePass& pass);

private:
    void WhenCreated() override;
};

}
