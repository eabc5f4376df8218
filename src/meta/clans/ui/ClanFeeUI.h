#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <string>

namespace engine {

class Image;
class Slider;

}

namespace game {

class Button;
class ClanFeeProgressPanelUI;
class ItemListUI;
class PriceIconUI;
class Text;
class TitleWithDescriptionShowTooltip;

/// The daily donations to the clan: the free ones, then paid ones at a rising price, each with its rewards; today's
/// clan total on the donation ladder, and the player's own rank within the clan.
class ClanFeeUI final : public BehaviourWithPlayerProfile {
public:
    /// The rank shown: the one worked towards, or the top one once reached.
    static int ShownRankIndex(int currentRankIndex, bool hasNextRank);

    Handle<Text> AttempsText;
    Handle<SceneObject> FreeButton;
    Handle<game::Button> PaidButton;
    Handle<PriceIconUI> Price;
    Handle<ItemListUI> Rewards;
    Handle<ClanFeeProgressPanelUI> TodayProgress;  ///< Optional.
    Handle<engine::Slider> RankProgressFill;       ///< Optional.
    Handle<Text> RankProgressText;                 ///< Optional.
    std::string RankProgressFormat = "{0}/{1}";
    Handle<engine::Image> RankIcon;                       ///< Optional.
    Handle<TitleWithDescriptionShowTooltip> RankTooltip;  ///< Optional.

    void Refresh();
    void RefreshRank();
    void Fee();

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
};

}
