/*
 * Declares the space race's configuration fields to the reflection layer, for the stages, the bot
 * groups and the event itself, and checks the text keys. Stages and groups are described apart
 * because the event holds lists of them.
 */
#include "meta/events/races/SpaceRaceConfig.h"

#include "engine/reflect/Describe.h"
#include "presentation/localisation/TextTables.h"

namespace game {

DESCRIBE(SpaceRaceConfig::StageData) {
    FIELD(Levels);
    FIELD(Icon).Optional();
    FIELD(UI).Optional();
    FIELD(Rewards);
}

DESCRIBE(SpaceRaceConfig::BotGroup) {
    FIELD(Name);
    FIELD(Weight);
    FIELD(TimePerLevelByStage);
}

DESCRIBE(SpaceRaceConfig, EventActiveByTimeConfig) {
    FIELD(Stages);
    FIELD(MedalByPlace);
    FIELD(BotGroups);
    FIELD(BotsCount);
    FIELD(StartOfferExpireSeconds);
    FIELD(RequireDailyLevelForOffer);
    FIELD(StartUI).Optional();
    FIELD(DescriptionKey);
    FIELD(CongratulationsKey);
    FIELD(FailedKey);
    FIELD(StartDescriptionKey);
    FIELD(StartStageCaptionKey);
}

void SpaceRaceConfig::CheckContent() const {
    EventActiveByTimeConfig::CheckContent();
    // An empty key is skipped, so a text may be left unset; a key that is set goes through
    // RequireKey.
    for (const std::string* key :
         {&DescriptionKey, &CongratulationsKey, &FailedKey, &StartDescriptionKey, &StartStageCaptionKey}) {
        if (!key->empty()) {
            TextTables::RequireKey(*key);
        }
    }
}

}
