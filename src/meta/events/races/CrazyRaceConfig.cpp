/*
 * Describes the race's settings to reflection, so that they can be filled from data, and checks
 * the texts they name. The pictures and screens are optional, so code that reads them has to
 * expect none.
 */
#include "meta/events/races/CrazyRaceConfig.h"

#include "engine/reflect/Describe.h"
#include "presentation/localisation/TextTables.h"

namespace game {

DESCRIBE(CrazyRaceConfig::PlaceRewards) {
    FIELD(Rewards);
}

DESCRIBE(CrazyRaceConfig::BotGroup) {
    FIELD(Name);
    FIELD(Weight);
    FIELD(TimePerLevel);
    FIELD(PauseChance);
    FIELD(PauseDuration);
}

DESCRIBE(CrazyRaceConfig, EventActiveByTimeConfig) {
    FIELD(RaceLevels);
    FIELD(BotsCount);
    FIELD(RewardsByPlace);
    FIELD(MedalByPlace);
    FIELD(BotGroups);
    FIELD(StartOfferExpireSeconds);
    FIELD(RequireDailyLevelForOffer);
    FIELD(Icon).Optional();
    FIELD(StartUI).Optional();
    FIELD(UI).Optional();
    FIELD(DescriptionKey);
    FIELD(CongratulationsKey);
    FIELD(FailedKey);
    FIELD(StartDescriptionKey);
}

void CrazyRaceConfig::CheckContent() const {
    EventActiveByTimeConfig::CheckContent();
    // Empty keys are passed over, so a text may be left out, but a key that is given goes to
    // TextTables::RequireKey.
    for (const std::string* key : {&DescriptionKey, &CongratulationsKey, &FailedKey, &StartDescriptionKey}) {
        if (!key->empty()) {
            TextTables::RequireKey(*key);
        }
    }
}

}
