/*
 * Answers what a season pass looks like at a given moment: which season runs, how many points a
 * level takes, what a level rewards and what a paid track costs. The DESCRIBE blocks bind the
 * members to their data names, and the lookups read those members without changing them.
 * CheckContent throws on data that breaks the pass's rules. CompleteUnhandledPurchase goes the
 * other way: it turns a purchase payload back into a track and has the current player's pass
 * component buy it.
 */
#include "meta/battlepass/BattlePassConfig.h"

#include "core/extensions/CollectionExtensions.h"
#include "engine/format/DateTime.h"
#include "engine/object/Error.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "meta/battlepass/BattlePassComponent.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/IReward.h"
#include "presentation/localisation/LocalizationExtensions.h"

#include <charconv>
#include <cmath>
#include <set>

namespace game {

DESCRIBE_ENUM(BattlePassRewardType, Free, Premium, Premium2);

DESCRIBE(BattlePassCommonConfig, Asset) {
    FIELD(Caption);
    FIELD(Feature).Optional();
    FIELD(BattlepassUI).Optional();
}

DESCRIBE(PurchasePassConfig) {
    FIELD(Type);
    FIELD(Tier);
    FIELD(Description);
    FIELD(Value);
}

DESCRIBE(BattlePassConfigBase::LevelRewardsData) {
    FIELD(Points);
    // The data names differ from the member names here because Free, Premium and Premium2 are
    // already accessor methods of the class.
    FIELD_AS("Free", FreeReward).Optional();
    FIELD_AS("Premium", PremiumReward).Optional();
    FIELD_AS("Premium2", Premium2Reward).Optional();
}

DESCRIBE(BattlePassConfigBase, ConfigAssetWithInApp) {
    FIELD(Caption);
    FIELD(AnalyticsName);
    FIELD(Common);
    FIELD(StartTime);
    FIELD(Duration);
    FIELD_AS("Icon", PointIcon).Optional();
    FIELD(Levels);
    FIELD(ExtraRewardPoints);
    FIELD(ExtraRewardMaxCount);
    FIELD(ExtraReward).Optional();
    FIELD(Passes);
    FIELD(SaleDurationSeconds);
    FIELD(PassesWithSale);
}

DESCRIBE(BattlePassConfig, BattlePassConfigBase) {}

namespace {

// Throws at the first paid track without an entry, Premium before Premium2. Duplicate entries of a
// track pass this check; GetPurchaseConfig then uses the first.
void RequireBothTracks(const std::vector<PurchasePassConfig>& entries, const char* what) {
    for (const BattlePassRewardType type : {BattlePassRewardType::Premium, BattlePassRewardType::Premium2}) {
        const bool found =
            std::any_of(entries.begin(), entries.end(), [type](const auto& entry) { return entry.Type == type; });
        if (!found) {
            Throw(Format("A season pass sells both paid tracks at the {0}", what));
        }
    }
}

}

// With StartTime 1000 and Duration 100, timestamp 1250 gives 2.5 and season 2, while 950 gives
// -0.5 and season -1. A plain cast would truncate -0.5 to 0, hence the floor.
int32_t BattlePassConfigBase::SeasonAt(int32_t timestamp) const {
    const float elapsed = static_cast<float>(timestamp - StartTime);
    const float duration = static_cast<float>(Duration);
    // A zero length puts every timestamp in season 0, so the division below never has a zero
    // divisor.
    if (Duration == 0) {
        return 0;
    }
    return static_cast<int32_t>(std::floor(elapsed / duration));
}

int32_t BattlePassConfigBase::CurrentSeason() const {
    const auto now = static_cast<int64_t>((DateTime::UtcNow() - DateTime::UnixEpoch()).TotalSeconds());
    return SeasonAt(static_cast<int32_t>(now));
}

// The end is the start of the next season: with StartTime 1000, Duration 100 and season 2 it is
// 1300. In season -1 it is StartTime itself.
int32_t BattlePassConfigBase::CurrentSeasonEnd() const {
    return StartTime + Duration * (CurrentSeason() + 1);
}

// Uses the shared config's caption, not the Caption of this pass, and is empty when Common is
// unset.
std::string BattlePassConfigBase::Title() const {
    return Common ? Common->Caption : std::string();
}

int32_t BattlePassConfigBase::LevelCount() const {
    return static_cast<int32_t>(Levels.size());
}

const IBattlePassLevelReward* BattlePassConfigBase::GetLevelRewards(int32_t index) const {
    return CollectionExtensions::GetClamp(Levels, index).Get();
}

// Levels count from 0. With ladder points 10, 20, 30 and ExtraRewardPoints 5, level 2 needs 30,
// level 3 needs 30 + 5 * 1 = 35 and level 4 needs 40. A negative level or an empty ladder gives 0,
// so callers may ask for the level before the first.
int32_t BattlePassConfigBase::GetLevelPoints(int32_t level) const {
    const int32_t count = LevelCount();
    if (level < 0 || count == 0) {
        return 0;
    }
    if (level < count) {
        return Levels[level]->Points;
    }
    return Levels[count - 1]->Points + ExtraRewardPoints * (level - count + 1);
}

// The result points into this config's own list, so callers must not delete it. During a sale
// there is no fallback to the normal list: a track without a sale entry gives null.
const PurchasePassConfig* BattlePassConfigBase::GetPurchaseConfig(BattlePassRewardType type, bool withSale) const {
    const std::vector<PurchasePassConfig>& entries = withSale ? PassesWithSale : Passes;
    for (const PurchasePassConfig& entry : entries) {
        if (entry.Type == type) {
            return &entry;
        }
    }
    return nullptr;
}

bool BattlePassConfigBase::HasExtraReward() const {
    return static_cast<bool>(ExtraReward);
}

Ref<engine::Sprite> BattlePassConfigBase::ExtraRewardIcon() const {
    return ExtraReward ? ExtraReward->Icon() : nullptr;
}

int32_t BattlePassConfigBase::ExtraRewardAmount() const {
    return ExtraReward ? ExtraReward->Amount() : 0;
}

void BattlePassConfigBase::CheckContent() const {
    if (Duration < 1) {
        Throw("A season pass needs a season length");
    }
    // Starts at 1 because each level is compared with the one before; equal points fail too. The
    // index in the message counts from 0.
    for (size_t index = 1; index < Levels.size(); ++index) {
        if (Levels[index]->Points <= Levels[index - 1]->Points) {
            Throw(Format("The points of pass level {0} do not rise above the level before", index));
        }
    }
    RequireBothTracks(Passes, "normal price");
    // The sale list may stay incomplete as long as there is no sale window.
    if (SaleDurationSeconds > 0) {
        RequireBothTracks(PassesWithSale, "sale");
    }
}

void BattlePassConfig::CompleteUnhandledPurchase(const Purchaser::Purchase& purchase) {
    int32_t type = -1;
    const char* begin = purchase.Payload.data();
    const char* end = begin + purchase.Payload.size();
    // The whole payload must be the track's number: "1" and "2" pass, "1x" stops before the end,
    // and an empty one reports an error and leaves type at -1. "0" parses but names the free
    // track, which is not for sale.
    const auto [last, error] = std::from_chars(begin, end, type);
    const bool known = type == static_cast<int32_t>(BattlePassRewardType::Premium) ||
                       type == static_cast<int32_t>(BattlePassRewardType::Premium2);
    if (error != std::errc() || last != end || !known) {
        // A server grant can carry anything: a payload that names no paid track grants nothing.
        Log::Error(Format("A season pass purchase with the payload \"{0}\" names no paid track", purchase.Payload));
        return;
    }
    const Ref<PlayerProfile> profile = IGetCurrentPlayer::Profile();
    if (!profile) {
        return;
    }
    profile->Battlepass().Buy(static_cast<BattlePassRewardType>(type));
}

}
