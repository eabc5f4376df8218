#pragma once

#include "core/interfaces/IStaticCondition.h"
#include "core/math/MinMax.h"
#include "engine/reflect/Asset.h"

#include <map>
#include <string>
#include <vector>

namespace game {

class IQuestCondition;
class IReward;
class MetaResourceConfig;

/// What analytics is told about the economy and the players: the analytics names of the game's sources, the suspect
/// rules, how often earnings are batched, the payer segments, and the survey and community-link offers.
class AnalyticsConfig final : public Asset {
public:
    enum class BanType { AnalytcsBan = 0, LeadeboardBan = 1, Ban = 2 };

    /// The game's source names, and configuration assets by name, under one analytics source.
    struct Sources {
        std::string Source;
        std::vector<Ref<Asset>> Objects;
        std::vector<std::string> Names;
    };

    struct Map {
        std::map<std::string, std::string> Dictionary;  ///< Built on first use.
        std::vector<Sources> Sources;
        bool IsBuilt = false;

        void Build();
        /// Every analytics source name, for a developer.
        void PrintSources() const;
    };

    struct Suspect {
        std::string Name;
        BanType Ban = BanType::AnalytcsBan;
        bool DisableAmplitude = false;
        Ref<IStaticCondition> Condition;  ///< None counts as met.
    };

    struct RFMSegment {
        std::string Id;
        MinMaxOptionalInt LastPurchaseDay;
        MinMaxOptionalInt PurchaseCount;
        MinMaxOptional AveragePurchase;
    };

    /// Resources whose amounts the wallet reports together under one name.
    struct ResourcesForTrackData {
        std::string Name;
        std::vector<Ref<MetaResourceConfig>> Resources;
    };

    struct SurveyConfig {
        Ref<IQuestCondition> Condition;  ///< None counts as met.
        std::string Url;                 ///< A text key; its text is the address, with {0} for the player id.
        std::vector<Ref<IReward>> Rewards;
        int Id = 0;  ///< Raising it offers a new survey.
    };

    struct DiscordConfig {
        Ref<IQuestCondition> Condition;  ///< None counts as met.
        std::string Url;
        Ref<IReward> Reward;
    };

    mutable Map SourceNames;  ///< Its dictionary is built on the first lookup.
    std::vector<Suspect> Suspects;
    int BatchSendCooldown = 300;  ///< Seconds.
    int RFMDays = 30;
    std::string RFMDefaultSegmentId;
    std::vector<RFMSegment> RFMSegments;
    std::vector<ResourcesForTrackData> ResourcesForTrack;
    SurveyConfig Survey;
    DiscordConfig Discord;

    /// The analytics name of a game source: "Invalid" for none, "Other" for one that is not listed.
    std::string GetSource(const std::string& source) const;
    std::string GetRFMSegment(int lastPurchaseDay, int purchaseCount, float averagePurchase) const;
    std::vector<std::string> GetRFMSegments() const;
};

}
