/*
 * Checks the scene side of an arena: spawn markers, backgrounds, hero positions and a darkness
 * overlay. Objects are built from JSON templates, either placed by hand or loaded as part of
 * StartBattle, and the tests then read positions, visibility or colour. Points in a landscape are
 * relative to it, so one test places its landscape away from the origin to expose a missing
 * offset. Content, landscape and settings that a battle loads are prepared before it starts.
 */
#include "battle/behaviours/vocabulary/status/StatusEffectEndConditions.h"
#include "battle/fixture/BattleTest.h"
#include "battle/runtime/arena/Arena.h"
#include "battle/runtime/arena/ArenaBackground.h"
#include "battle/runtime/arena/ArenaBackgroundShapeReplaceConfig.h"
#include "battle/runtime/arena/ArenaHeroSpawns.h"
#include "battle/runtime/arena/Landscape.h"
#include "battle/runtime/arena/MetroDarknessArea.h"
#include "battle/runtime/spawning/ArenaSpawnArea.h"
#include "battle/units/effects/Drop.h"
#include "battle/units/effects/StatusEffectConfig.h"
#include "battle/units/effects/UnitStatusEffects.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteShape.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"

namespace game {

namespace {

using LandscapeTest = BattleTest;

TEST_F(LandscapeTest, MarkersBecomeUnitsAndDropsWhereverTheLandscapeLies) {
    StartBattle();
    const auto original = Templates::Parse(R"({"Template": "Levels/Tests/Flat",
        "UnitSpawns": [{"Unit": "Tests/Arena/Neutral", "Points": [[0, -5]]}],
        "Children": [
            {"Name": "A", "Position": [3, 2], "UnitSpawnPointInEditor": "Tests/Battle/Dummy"},
            {"Name": "B", "Position": [6, 2], "UnitSpawnPointInEditor": "Tests/Battle/Dummy"},
            {"Name": "C", "Position": [-4, 1], "DropSpawnPointInEditor": "Tests/Battle/Coin"},
            {"Name": "D", "Active": false, "UnitSpawnPoint": "Tests/Arena/Elite"}]})");
    Landscape& landscape = *Battle::Instantiate(original->GetComponent<Landscape>(), {100, 0});
    // Gathers the editor markers into the spawn lists. The two dummies share one entry, which with
    // the neutral already listed makes two.
    landscape.OnWillSave();
    EXPECT_EQ(landscape.UnitSpawns.size(), 2u);
    EXPECT_EQ(landscape.Units.size(), 3u);
    EXPECT_TRUE(landscape.NavigationMap);
    EXPECT_EQ(landscape.HeroSpawnPosition(), (Vector2{100, 0}));

    landscape.SpawnUnitsAndDrops();
    // One unit was in the battle already; the neutral and the two dummies make four. The inactive
    // marker D adds none.
    ASSERT_EQ(TheBattle().Units.size(), 4u);
    // Each point is shifted by the landscape's (100, 0): (0, -5) becomes (100, -5), and the coin
    // at (-4, 1) lands on (96, 1).
    EXPECT_EQ(TheBattle().Units[1]->Transform->Position, (Vector2{100, -5}));
    EXPECT_EQ(TheBattle().Units[2]->Transform->Position, (Vector2{103, 2}));
    EXPECT_EQ(TheBattle().Drops.at(0)->GetTransform().Position2D(), (Vector2{96, 1}));
}

TEST_F(LandscapeTest, ABackgroundHidesWhatLiesOnTheFloorAndSwapsTheShapes) {
    // Each child covers one rule: Corner lies on the floor, Far lies beyond it, Kept is listed in
    // Ignore, and Group has its sprite on a child but is to be hidden as a whole.
    AddContent("templates/Backgrounds/Dunes.json", R"({
        "ArenaBackground": {"Skin": "Desert", "Ignore": ["Kept"], "UseSortingGroupForHide": true},
        "Children": [
            {"Name": "Corner", "Position": [19.5, 19.5], "SpriteRenderer": {"Sprite": "Ground/Pond"}},
            {"Name": "Far", "Position": [40, 0], "SpriteRenderer": {"Sprite": "Ground/Pond"}},
            {"Name": "Kept", "SpriteRenderer": {"Sprite": "Ground/Pond"}},
            {"Name": "Group", "SortingGroup": {},
             "Children": [{"Name": "Part", "SpriteRenderer": {"Sprite": "Ground/Pond"}}]}]})");
    Battle::Config->ShapeReplaceConfig = Parse<ArenaBackgroundShapeReplaceConfig>(
        R"({"List": [{"Name": "Desert", "List": [{"From": "Ground/Paving", "To": "Ground/Sand"}]}]})");
    UseLandscape(R"({"Template": "Levels/Tests/Flat", "Children": [{"Name": "Floor",
        "SpriteShape": {"FillSprite": "Ground/Paving", "Spline": {"Points": [[0, 0], [5, 0], [5, 5]]}}}]})");
    // Read when the battle starts, so the template and the replacement list above have to be in
    // place by then.
    Settings->Infos[0].Background = "Dunes";

    const Landscape& landscape = *StartBattle().Arena->Landscape;
    for (const auto& [name, shown] : {std::pair("Corner", false), {"Far", true}, {"Kept", true}, {"Group", false}}) {
        EXPECT_EQ(landscape.Background->GetTransform().Find(name)->GetSceneObject().IsActiveSelf(), shown) << name;
    }
    // The skin named by the background picks the replacement list, which turns the paving into
    // sand.
    EXPECT_EQ(landscape.GetComponentInChildren<SpriteShape>()->FillSprite, Assets::Require<Sprite>("Ground/Sand"));
    // "City" is offered as a skin even though the list has no entry for it, so its dictionary
    // comes back empty.
    EXPECT_EQ(Battle::Config->ShapeReplaceConfig->GetSkins(), (std::vector<std::string>{"Desert", "City"}));
    EXPECT_FALSE(Battle::Config->ShapeReplaceConfig->GetDictionary("City"));
}

TEST_F(LandscapeTest, HeroSpawnsLeaveALoneHeroToTheLandscapeAndReportALack) {
    const auto spawns = SpawnWith<ArenaHeroSpawns>(R"({"ArenaHeroSpawns": {"NullIfOneHero": true, "Spawns": ["A"]},
                                                       "Children": [{"Name": "A", "Position": [2, 3]}]})");
    // NullIfOneHero gives an empty result for one hero although a spawn exists, which leaves the
    // position to the landscape.
    EXPECT_TRUE(spawns->GetSpawns(1).empty());
    // Two heroes but one spawn: the single position is still returned, and the lack is reported as
    // an error.
    EXPECT_EQ(spawns->GetSpawns(2), (std::vector<Vector2>{{2, 3}}));
    EXPECT_TRUE(TakeError("ArenaHeroSpawns need more spawns."));
}

TEST_F(LandscapeTest, DarknessFadesWithItsStatusEffect) {
    StartBattle();
    const auto area = SpawnWith<MetroDarknessArea>(R"({"Rect": "Fill", "Image": {},
        "MetroDarknessArea": {"DarknessEffect": {}, "AppearTime": 0.5, "DisappearTime": 2}})");
    Step(2);
    EXPECT_EQ(area->Fx->GetColor().A, 0.0f);

    TheHero().Effects->AddEffect({}, *area->DarknessEffect, New<StatusEffectEndConditions::Infinite>());
    // 0.26 of the 0.5 seconds has passed, which puts the alpha near 0.5.
    StepSeconds(0.26f);
    EXPECT_NEAR(area->Fx->GetColor().A, 0.5f, 0.05f);
    TheHero().Effects->RemoveEffect(*area->DarknessEffect);
    StepSeconds(0.52f);
    // The fade-out is measured from full darkness, not from the half reached above: 1 - 0.52 / 2 =
    // 0.74. Starting from the current alpha would give about 0.26.
    EXPECT_NEAR(area->Fx->GetColor().A, 0.75f, 0.05f);
}

}

}
