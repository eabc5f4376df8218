/*
 * Describes arena features for reflection and carries them out. A feature has no effect of its
 * own: ApplyTo hands the battle's shared feature set to each of its modificators, while the
 * description parameters serve only the text.
 */
#include "battle/runtime/arena/ArenaFeatureConfig.h"

#include "battle/runtime/arena/ArenaConfig.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

DESCRIBE_ENUM(ArenaFeatureType, None, Fun, Assist, Hard);
DESCRIBE_ENUM(ArenaFeatureColor, Green, Blue, Red);

DESCRIBE(ArenaFeatureConfig::BossDescription, ArenaFeatureConfig::IDescriptionParams) {}

DESCRIBE(ArenaFeatureConfig, Asset) {
    FIELD(HideFeatureInLevelStart);
    FIELD(Icon).Optional();
    FIELD(Description);
    FIELD(DescriptionParams).Optional();
    FIELD(IsAdditionalFeature);
    FIELD(Type);
    FIELD(Color);
    FIELD(CommonWeight);
    FIELD(HardWeight);
    FIELD(Modificators);
}

// Gives one argument in every case, so a placeholder is filled even without a configuration or an
// arena. Only the first arena's enemy is used.
std::vector<FormatArgument> ArenaFeatureConfig::BossDescription::GetParams(const ArenaConfig* config) {
    const bool hasArena = config && !config->Infos.empty();
    return {FormatArgument(hasArena ? Localized(config->Infos.front().Enemy) : std::string())};
}

void ArenaFeatureConfig::ApplyTo(ActiveArenaFeatures& features) const {
    // Runs in list order, which matters where a later modificator overwrites an earlier one. Empty
    // entries are skipped.
    for (const Ref<IArenaFeatureModificator>& modificator : Modificators) {
        if (modificator) {
            modificator->ApplyTo(features);
        }
    }
}

}
