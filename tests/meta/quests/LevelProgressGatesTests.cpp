/*
 * Spawns scene objects from JSON with a level gate among their components and looks at what the
 * gate did to them: switched the object, set a button's flag or greyed the graphics. A gate
 * compares its QuestLevel text with the current player's campaign level, so the fixture installs
 * that player before a test spawns anything.
 */
#include "engine/ui/Graphic.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/quests/tutorials/LevelProgressGates.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "presentation/widgets/Button.h"
#include "presentation/widgets/UIEffect.h"
#include "support/EngineTest.h"

namespace game {
namespace {

/// A player at main-campaign level 5.
class LevelProgressGatesTest : public EngineTest {
protected:
    LevelProgressGatesTest() {
        auto profile = New<PlayerProfile>(
            "Local", ProfileModel::FromJson(Json::Parse(R"({"MainChain": {"Level": 5}})")), ProfileConfigs{Wallet});
        IGetCurrentPlayer::SetProfile(profile);
    }

    Ref<MetaResourcesConfig> Wallet = New<MetaResourcesConfig>();
};

TEST_F(LevelProgressGatesTest, HideShowsOrHidesByTheLevel) {
    struct Case {
        const char* Level;
        bool Show;
        bool Active;
    };
    // The object is active when the outcome of the level test equals Show. At level 5, ">= 5"
    // holds, so Show false hides and Show true shows; "> 5" fails, which leaves the Show false
    // object visible.
    const Case cases[] = {{">= 5", false, false}, {"> 5", false, true}, {">= 5", true, true}, {"any", false, false}};
    for (const Case& c : cases) {
        const Handle<SceneObject> gated =
            Spawn(Format(R"({{ "UIHideByLevelProgress": {{ "QuestLevel": "{0}", "Show": {1} }} }})", c.Level,
                         c.Show ? "true" : "false"));
        EXPECT_EQ(gated->IsActiveSelf(), c.Active) << c.Level << " show " << c.Show;
    }
}

TEST_F(LevelProgressGatesTest, ButtonsTakeTheFlagOrItsOpposite) {
    const Handle<Button> open = SpawnWith<Button>(
        R"({ "Image": {}, "Button": {}, "UIButtonDisableByLevelProgress": { "QuestLevel": ">= 5", "Interactable": true } })");
    EXPECT_TRUE(open->Interactable());
    // An unmet gate does not leave the button alone: it sets the opposite of Interactable, here
    // false.
    const Handle<Button> shut = SpawnWith<Button>(
        R"({ "Image": {}, "Button": {}, "UIButtonDisableByLevelProgress": { "QuestLevel": ">= 6", "Interactable": true } })");
    EXPECT_FALSE(shut->Interactable());
}

TEST_F(LevelProgressGatesTest, GreyingAddsAFullEffectAndAnUnmetGateTakesAnyEffectOff) {
    const Handle<SceneObject> grey = Spawn(
        R"({ "Image": {}, "Children": [{ "Name": "Label", "Image": {} }],
             "UIGrayscaleByLevelProgress": { "QuestLevel": "<= 5" } })");
    // The JSON gives this object no UIEffect, so the one found here was added by the gate.
    EXPECT_EQ(grey->GetComponent<UIEffect>()->Factor(), 1.0f);
    for (const Handle<Graphic>& graphic : grey->GetComponentsInChildren<Graphic>()) {
        EXPECT_EQ(graphic->Grayscale(), 1.0f);
    }
    // This object brings its own half-strength effect. The gate fails at level 5, and must remove
    // that effect and bring the graphic back to 0, not leave it at 0.5.
    const Handle<SceneObject> plain = Spawn(
        R"({ "Image": {}, "UIEffect": { "EffectMode": "Grayscale", "EffectFactor": 0.5 },
             "UIGrayscaleByLevelProgress": { "QuestLevel": "< 5" } })");
    EXPECT_FALSE(plain->GetComponent<UIEffect>());
    EXPECT_EQ(plain->GetComponent<Graphic>()->Grayscale(), 0.0f);
}

}
}
