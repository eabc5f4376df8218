/*
 * Describes the achievement asset for reflection and derives what hangs on several of its fields,
 * with a type that is itself a value taking precedence over a custom amount, and a custom amount
 * over the fixed one.
 */
#include "meta/quests/AchievementConfig.h"

#include "engine/reflect/Describe.h"
#include "meta/quests/achievements/IAchievementType.h"
#include "meta/rewards/IReward.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

DESCRIBE(AchievementConfig, Asset) {
    FIELD(_id);
    FIELD(_groupId);
    FIELD(DescriptionKey);
    FIELD(DescriptionParams);
    FIELD(_requiredAmount);
    FIELD(_customRequiredAmount).Optional();
    FIELD(_type);
    FIELD(_rewards);
    FIELD(_goNowType);
}

DESCRIBE(AchievementsConfig, OnPreprocessBuildConfigAsset) {
    FIELD(Ids);
    FIELD(AllAchievements);
}

std::string AchievementConfig::Name() const {
    return std::string(AssetName());
}

// When this returns null, AchievementsComponent falls back to RequiredAmount.
Ref<IAchievementValue> AchievementConfig::Required() const {
    if (Ref<IAchievementValue> value = Cast<IAchievementValue>(_type)) {
        return value;
    }
    return _customRequiredAmount;
}

// The achievement passed in is ignored, so the text is the same whatever its progress.
std::string AchievementConfig::GetDescription(const Achievement*) const {
    if (DescriptionParams.empty()) {
        return LocalizationExtensions::Localized(DescriptionKey);
    }
    std::vector<FormatArgument> arguments;
    for (const std::string& parameter : DescriptionParams) {
        arguments.emplace_back(std::string(parameter));
    }
    return LocalizationExtensions::LocalizedList(DescriptionKey, arguments);
}

// Setting a custom amount hides the fixed one, while the custom field itself stays on show.
bool AchievementConfig::ShowAmount() const {
    return !_customRequiredAmount && ShowCustomAmount();
}

bool AchievementConfig::ShowCustomAmount() const {
    return !Cast<IAchievementValue>(_type);
}

}
