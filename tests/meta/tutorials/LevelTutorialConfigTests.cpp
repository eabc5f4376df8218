/*
 * Checks that a level's tutorial config loads its step lists from JSON, including a further config
 * nested inside it.
 */
#include "engine/reflect/Json.h"
#include "engine/reflect/Serializer.h"
#include "meta/tutorials/LevelTutorialConfig.h"
#include "meta/tutorials/QuestConfig.h"
#include "support/EngineTest.h"

namespace game {
namespace {

class LevelTutorialConfigTest : public EngineTest {};

TEST_F(LevelTutorialConfigTest, StepListsAndNestedConfigsLoad) {
    LevelTutorialConfig config;
    Serializer::Read(config, Json::Parse(R"({
        "InBattleTutorials": [ { "$type": "QuestStepConfig", "Id": "level.fight" } ],
        "AdditionalTutorials": [ { "$type": "LevelTutorialConfig",
            "OutOfBattleTutorials": [ { "$type": "QuestStepConfig", "Id": "level.menu" } ] } ] })"));

    ASSERT_EQ(config.InBattleTutorials.size(), 1u);
    // A list the JSON leaves out stays empty; the "level.menu" step belongs to the nested config
    // and is not merged into the outer one.
    EXPECT_TRUE(config.OutOfBattleTutorials.empty());
    ASSERT_EQ(config.AdditionalTutorials.size(), 1u);
    EXPECT_EQ(config.AdditionalTutorials[0]->OutOfBattleTutorials.size(), 1u);
}

}
}
