#pragma once

#include "engine/reflect/Asset.h"
#include "meta/rewards/IReward.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Image;
class SceneObject;
class Sprite;
}

namespace game {

class ClanRaidConfig;
class FeatureConfig;
struct ClanMember;

/// The clan feature as the designers tune it: prices, limits and cooldowns, the donation ladder and its rewards, the
/// gift chest, loot and purchase gifts, the member ranks, the emblem images and the contest rewards.
class ClanConfig final : public Asset {
public:
    /// A ready-made emblem.
    struct CustomLogo {
        Ref<Sprite> Icon;
        Ref<Sprite> Background;
        Ref<Sprite> Frame;
    };

    /// The popup that now and then offers clans to join.
    struct ClanJoinOfferConfig {
        Handle<engine::SceneObject> Popup;  ///< Its template; none: the offer never shows.
        std::int32_t FromLevel = 60;        ///< The main-campaign level from which it may show.
        std::int32_t PeriodDays = 10;       ///< Active days between two offers.
        std::int32_t Count = 5;             ///< How many clans to ask the server for.
    };

    /// One stretch of the donation ladder: every clan donation inside it earns RewardPerFee.
    struct FeeSector {
        std::int32_t ToCount = 0;  ///< Its end, in clan donations.
        Ref<IReward> RewardPerFee;
    };

    /// The next-day rewards for the clan's donations of a day.
    struct FeeProgressConfig {
        std::int32_t MaxFeeCount = 0;    ///< Where the ladder ends.
        std::vector<FeeSector> Sectors;  ///< Ascending ToCount.
        RewardList FinalReward;          ///< Added once the ladder is completed.

        /// The donation count at which a sector starts.
        std::int32_t GetSectorFromCount(std::int32_t sectorIndex) const;
        /// Whether the count has entered the sector.
        bool IsSectorReached(std::int32_t sectorIndex, std::int32_t feeCount) const;
        /// The amount of the sector's reward for that count; 0 for a missing sector or reward.
        std::int32_t GetSectorAmount(std::int32_t sectorIndex, std::int32_t feeCount) const;
        /// The amount of the sector's reward once the sector is full.
        std::int32_t GetSectorMaxAmount(std::int32_t sectorIndex) const;
    };

    /// One kind of help a member can ask the clan for.
    struct GiftRequest {
        std::string Name;     ///< Text key; carried in the help message.
        Ref<IReward> Reward;  ///< What the requester receives once the request is complete.
    };

    /// The gift chest, boss loot and purchase gifts.
    struct GiftsConfig {
        /// The chest of clans from a level on.
        struct ChestReward {
            std::int32_t Level = 0;
            RewardList Rewards;
        };

        /// The gift of purchases from a tier on.
        struct TierWithRewards {
            std::int32_t Tier = 0;
            std::string Caption;
            Ref<Sprite> Icon;
            Ref<Sprite> IconBack;
            RewardList Rewards;
        };

        std::vector<std::int32_t> PointsByLevel;       ///< The chest's target by clan level.
        std::vector<ChestReward> ChestRewards;         ///< Ascending Level.
        std::int32_t LootPreffredCount = 0;            ///< Loot entries kept in the list.
        std::int32_t LootMaxCount = 0;                 ///< New loot entries per listing.
        RewardList LootReward;                         ///< One loot.
        std::int32_t PurchasePreffredCount = 0;        ///< Gift entries kept in the list.
        std::int32_t PurchaseRewardCollectTime = 0;    ///< Seconds a collected gift's stamp is remembered.
        std::vector<TierWithRewards> PurchaseRewards;  ///< Ascending Tier.

        /// The last entry whose Tier is strictly below the tier, else the first; none for an empty list.
        const TierWithRewards* GetPurchaseRewards(std::int32_t tier) const;
    };

    /// The three images of an emblem code.
    struct Emblem {
        Ref<Sprite> Icon;
        Ref<Sprite> Frame;
        Ref<Sprite> Background;
    };

    static constexpr std::int32_t CustomLogoCode = 100000000;

    Ref<FeatureConfig> Feature;
    std::int32_t CreatePrice = 0;  ///< Gems.
    std::int32_t GemsRewardForEnterClan = 0;
    std::int32_t MaxMembers = 0;
    std::int32_t MaxInFloor = 0;
    Ref<FeatureConfig> FeatureRaid;
    Ref<ClanRaidConfig> Raid;
    Ref<Sprite> PointsIcon;
    Ref<Sprite> GiftPointsIcon;
    std::vector<Ref<Sprite>> Icons;
    std::vector<Ref<Sprite>> Backgrounds;
    std::vector<Ref<Sprite>> Frames;
    std::vector<CustomLogo> CustomLogos;
    std::vector<std::int32_t> ExperienceToMemberStatus;  ///< Ascending member points; index = rank.
    RewardList LeaderboardRewards;                       ///< Contest rewards by place; also the board's size.
    std::vector<Ref<Sprite>> ClanMemberIcons;            ///< By rank.
    Ref<Sprite> ClanLeaderIcon;
    Ref<Sprite> ClanOficerIcon;
    Ref<Sprite> NoClanIcon;
    std::int32_t WaitMinutesForReEnterToClan = 0;
    std::int32_t WaitDaysAfterKickFromClan = 0;
    std::int32_t WaitDaysAfterReuqestJoinClan = 0;
    ClanJoinOfferConfig JoinOffer;
    std::int32_t FeeFreeAttemps = 0;
    std::int32_t FeeAttemps = 0;  ///< A day's most, the free ones included.
    std::int32_t FeeGemPriceStart = 0;
    std::int32_t FeeGemPriceStep = 0;
    RewardList FeeRewards;  ///< For each donation.
    FeeProgressConfig FeeProgress;
    std::int32_t PassBuyGiftGems = 0;
    Ref<IReward> HelpReward;  ///< For each help request answered.
    std::int32_t HelpAmount = 0;
    std::vector<GiftRequest> HelpRequests;
    std::vector<std::int32_t> PointsByLevel;  ///< Clan points by clan level.
    std::int32_t PointsStep = 0;              ///< Further points per level past the list.
    GiftsConfig Gifts;

    /// The clan points that a clan level requires.
    std::int32_t GetPointForLevel(std::int32_t level) const;
    /// Shows the member's rank or role icon in the image, or hides it.
    void SetStatusIcon(Handle<engine::Image> icon, const ClanMember* member) const;
    /// The rank of member points: the last threshold they reach; -1 below the first.
    std::int32_t GetRankIndex(std::int32_t points) const;
    /// The images of an emblem code; all none for a negative code, which shows NoClanIcon.
    Emblem GetEmblem(std::int32_t code) const;
    /// The help option of that name; none when there is none.
    const GiftRequest* FindHelpRequest(const std::string& name) const;

    void CheckContent() const;

private:
    /// Whether every level's entry lies above the one before it, so that no level is complete at the start.
    bool LevelsRise() const;
};

}
