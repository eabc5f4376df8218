/*
 * Registers the friends' settings for reflection and turns an elapsed time in seconds into a short
 * localized text. GetLastSeenText picks one unit by size and passes Localized a whole number,
 * rounded down.
 */
#include "meta/friends/FriendsConfig.h"

#include "engine/reflect/Describe.h"
#include "meta/gates/FeatureConfig.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

DESCRIBE(FriendsConfig, Asset) {
    FIELD(Feature).Optional();
    FIELD(MaxEnergy);
    FIELD(MaxFriends);
    FIELD(MaxInFloor);
    FIELD(YesterdayBonusEnergy).Optional();
    FIELD(Month);
    FIELD(Days);
    FIELD(Hours);
    FIELD(Minutes);
    FIELD(LikeRewards).Optional();
    FIELD(MaxLikeRewardsPerDay).Optional();
    FIELD(InactiveDaysToRemove).Optional();
    FIELD(DeclinedSuggestionExpireDays).Optional();
    FIELD(SuggestionCacheSeconds).Optional();
    FIELD(BotLikesMinPerDay).Optional();
    FIELD(BotLikesMaxPerDay).Optional();
    FIELD(BotMaxAbsentDays).Optional();
    FIELD(BotMinAbsentDaysRandom).Optional();
    FIELD(BotMaxAbsentDaysRandom).Optional();
}

std::string FriendsConfig::GetLastSeenText(std::int32_t seconds) const {
    // The comparison is strict, so exactly 86400 seconds falls through and reads as 24 hours, not
    // 1 day.
    if (seconds > 86400) {
        // Months start at 31 days but are counted in 30-day units: 2678399 seconds still gives 30
        // days, 2678400 gives 1 month.
        if (seconds > 2678399) {
            return Localized(Month, seconds / 2592000);
        }
        return Localized(Days, seconds / 86400);
    }
    if (seconds > 3600) {
        return Localized(Hours, seconds / 3600);
    }
    if (seconds < 60) {
        return {};
    }
    return Localized(Minutes, seconds / 60);
}

}
