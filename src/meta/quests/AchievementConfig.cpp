#include "meta/quests/AchievementConfig.h"

#include "engine/reflect/Describe.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

DESCRIBE(AchievementConfig, Asset) {
    FIELD(DescriptionKey);
    FIELD(DescriptionParams);
}

std::string AchievementConfig::GetDescription() const {
    std::vector<FormatArgument> arguments;
    for (const std::string& parameter : DescriptionParams) {
        arguments.emplace_back(std::string(parameter));
    }
    return LocalizationExtensions::LocalizedList(DescriptionKey, arguments);
}

}
