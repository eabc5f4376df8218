/*
 * Describes the analytics configuration to the reflection layer and answers lookups on it. Source
 * lookups go through a dictionary that is flattened from the configured lists on first use and
 * kept from then on. Segment lookups walk the configured list in order each time and fall back to
 * a default id.
 */
#include "meta/analytics/AnalyticsConfig.h"

#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "meta/quests/IQuestCondition.h"
#include "meta/rewards/IReward.h"
#include "meta/rewards/resources/MetaResourceConfig.h"

namespace game {

DESCRIBE_ENUM(AnalyticsConfig::BanType, AnalytcsBan, LeadeboardBan, Ban);

DESCRIBE(AnalyticsConfig::Sources) {
    FIELD(Source);
    FIELD(Objects);
    FIELD(Names);
}

// Only the configured list is described; Dictionary and IsBuilt are run-time state that Build
// derives from it.
DESCRIBE(AnalyticsConfig::Map) {
    FIELD(Sources);
}

DESCRIBE(AnalyticsConfig::Suspect) {
    FIELD(Name);
    FIELD(Ban);
    FIELD(DisableAmplitude);
    FIELD(Condition).Optional();
}

DESCRIBE(AnalyticsConfig::RFMSegment) {
    FIELD(Id);
    FIELD(LastPurchaseDay);
    FIELD(PurchaseCount);
    FIELD(AveragePurchase);
}

DESCRIBE(AnalyticsConfig::ResourcesForTrackData) {
    FIELD(Name);
    FIELD(Resources);
}

DESCRIBE(AnalyticsConfig::SurveyConfig) {
    FIELD(Condition).Optional();
    FIELD(Url);
    FIELD(Rewards);
    FIELD(Id);
}

DESCRIBE(AnalyticsConfig::DiscordConfig) {
    FIELD(Condition).Optional();
    FIELD(Url);
    FIELD(Reward).Optional();
}

DESCRIBE(AnalyticsConfig, Asset) {
    FIELD(SourceNames);
    FIELD(Suspects);
    FIELD(BatchSendCooldown);
    FIELD(RFMDays);
    FIELD(RFMDefaultSegmentId);
    FIELD(RFMSegments);
    FIELD(ResourcesForTrack);
    FIELD(Survey);
    FIELD(Discord);
}

namespace {

constexpr const char* InvalidSource = "Invalid";
constexpr const char* OtherSource = "Other";

// Both ends are inclusive and Min applies in every case. With Min 1 and Max 3, 3 is in and 4 is
// out, but 4 is in when UseMax is off.
bool IsInRange(const MinMaxOptionalInt& range, int value) {
    return range.Min <= value && (!range.UseMax || value <= range.Max);
}

bool IsInRange(const MinMaxOptional& range, float value) {
    return range.Min <= value && (!range.UseMax || value <= range.Max);
}

}

// Asset names and plain names share one key space, and a later entry overwrites an earlier one, so
// a name listed under two sources ends up with the last.
void AnalyticsConfig::Map::Build() {
    Dictionary.clear();
    for (const AnalyticsConfig::Sources& entry : Sources) {
        for (const Ref<Asset>& object : entry.Objects) {
            if (!object) {
                Log::Error("Missing reference in " + entry.Source);
                continue;
            }
            Dictionary[std::string(object->AssetName())] = entry.Source;
        }
        for (const std::string& name : entry.Names) {
            Dictionary[name] = entry.Source;
        }
    }
    IsBuilt = true;
}

void AnalyticsConfig::Map::PrintSources() const {
    std::string names;
    for (const AnalyticsConfig::Sources& entry : Sources) {
        names += entry.Source + "\n";
    }
    Log::Error(names);
}

// Has no failure result: a problem is logged and a fallback name returned. Changes to the
// configured list after the first call are not seen until Build runs again.
std::string AnalyticsConfig::GetSource(const std::string& source) const {
    if (!SourceNames.IsBuilt) {
        SourceNames.Build();
    }
    if (source.empty()) {
        Log::Error("[ANALYTICS] EMPTY SOURCE. Please add it to AnalyticsConfig -> Source Names");
        return InvalidSource;
    }
    const auto found = SourceNames.Dictionary.find(source);
    // A name listed under a blank analytics source counts as not listed and becomes "Other".
    if (found != SourceNames.Dictionary.end() && !found->second.empty()) {
        return found->second;
    }
    Log::Error("[ANALYTICS] " + source + " not found. Please add it to AnalyticsConfig -> Source Names");
    return OtherSource;
}

// The first segment whose three ranges all hold wins, so where ranges overlap the order of the
// list decides.
std::string AnalyticsConfig::GetRFMSegment(int lastPurchaseDay, int purchaseCount, float averagePurchase) const {
    for (const RFMSegment& segment : RFMSegments) {
        if (IsInRange(segment.LastPurchaseDay, lastPurchaseDay) && IsInRange(segment.PurchaseCount, purchaseCount) &&
            IsInRange(segment.AveragePurchase, averagePurchase)) {
            return segment.Id;
        }
    }
    return RFMDefaultSegmentId;
}

// The default comes first, then the segments in configured order; repeated ids are kept.
std::vector<std::string> AnalyticsConfig::GetRFMSegments() const {
    std::vector<std::string> segments = {RFMDefaultSegmentId};
    for (const RFMSegment& segment : RFMSegments) {
        segments.push_back(segment.Id);
    }
    return segments;
}

}
