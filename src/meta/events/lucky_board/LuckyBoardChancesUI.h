#pragma once

#include "core/pools/BehavioursPoolList.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <cstdint>
#include <vector>

namespace game {

class LuckyBoardChancesItemUI;
class Text;

/// The chances of the chest as configured: the guarantee, the main reward's share against the ordinary rewards, the
/// limited main reward and every ordinary reward with what is left of their limits.
class LuckyBoardChancesUI final : public BehaviourWithPlayerProfile {
public:
    Handle<Text> GuaranteeText;
    Handle<engine::Transform> LimitedContainer;
    Handle<engine::Transform> GeneralContainer;
    Handle<Text> MainChanceText;
    Handle<Text> GeneralChanceText;
    std::string ChanceKey = "lucky_board.chances.chance";
    std::string GuaranteeKey = "lucky_board.chances.guarantee";
    BehavioursPoolList<LuckyBoardChancesItemUI> LimitedItems;
    BehavioursPoolList<LuckyBoardChancesItemUI> GeneralItems;

    /// The main reward's chance in whole percent, halves to the even neighbour.
    static std::int32_t MainChancePercent(float mainWeight, const std::vector<std::int32_t>& chestWeights);

private:
    void WhenCreated() override;
    void WhenStarted() override;
};

}
