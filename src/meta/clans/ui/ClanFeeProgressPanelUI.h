#pragma once

#include "engine/scene/Component.h"
#include "meta/clans/clan/ClanConfig.h"

#include <string>
#include <vector>

namespace engine {

class Slider;

}

namespace game {

class ItemIconUI;
class Text;

/// The clan's donations of one day against the donation ladder: an overall bar, a bar and a reward a sector, and
/// the final reward once the ladder is full.
class ClanFeeProgressPanelUI final : public Component {
public:
    /// One sector of the ladder.
    struct SectorView {
        Handle<engine::Slider> Fill;
        Handle<ItemIconUI> RewardIcon;
        Handle<Text> RewardAmountText;
        Handle<SceneObject> LockedOverlay;
    };

    /// What a sector shows for a count of donations.
    struct SectorState {
        float Fill = 0;
        bool Locked = true;
        int Amount = 0;  ///< Of the sector's reward, once it has begun.
    };

    Handle<engine::Slider> OverallFill;  ///< Optional.
    Handle<Text> OverallText;            ///< Optional.
    std::string OverallFormat = "{0}/{1}";
    std::vector<SectorView> Sectors;
    Handle<ItemIconUI> FinalRewardIcon;      ///< Optional.
    Handle<SceneObject> FinalLockedOverlay;  ///< Optional.

    void Init(int count, const ClanConfig::FeeProgressConfig* config, const RewardList& finalRewards);

    /// The donations counted on the bars: clamped into 0 to the ladder's end, which is at least 1.
    static int ShownCount(int count, const ClanConfig::FeeProgressConfig& config);
    static SectorState StateOf(int sector, int shown, const ClanConfig::FeeProgressConfig& config);

private:
    void ShowSector(const SectorView& view, const SectorState& state, const Ref<IReward>& reward) const;
};

}
