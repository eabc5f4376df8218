/*
 * Checks the lab door from three sides: the text that tells what it needs, the gate it forms for
 * navigation, and its opening, which also fades a dark zone with the same tag. The constructor
 * prepares the current profile, the active battle with its hero and the texts before the door is
 * spawned. The conditions read that state, so a test makes a door stay shut by giving it a
 * requirement the profile does not meet. Profile and battle are global and are cleared at the end.
 */
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/units/UnitTransform.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "modes/virus_lab/objects/chests/VirusLabDarkZone.h"
#include "modes/virus_lab/objects/chests/VirusLabDoor.h"
#include "modes/virus_lab/scripting/conditions/VirusLabAllCondition.h"
#include "modes/virus_lab/scripting/conditions/VirusLabFlagCondition.h"
#include "modes/virus_lab/scripting/conditions/VirusLabHeroLevelCondition.h"
#include "modes/virus_lab/state/VirusLabComponent.h"
#include "modes/virus_lab/state/VirusLabConfig.h"
#include "modes/virus_lab/state/VirusLabFlagConfig.h"
#include "modes/virus_lab/state/VirusLabTagConfig.h"
#include "modes/virus_lab/world/VirusLabBattle.h"
#include "presentation/localisation/Localization.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "support/EngineTest.h"

namespace game {
namespace {

/// The map's door template under a running lab controller with a living hero.
class VirusLabDoorTest : public EngineTest {
protected:
    VirusLabDoorTest() {
        Battle::SetConfig(Assets::Require<BattleConfig>("Tests/Battle/Config"));
        Profile = New<PlayerProfile>("me", New<ProfileModel>(), ProfileConfigs{Config});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
        VirusLabBattle::Active = New<VirusLabBattle>();
        VirusLabBattle::Active->Hero = New<Hero>(New<UnitTransform>());
        Flag->FlagId = 1;
        Tag->TagId = 1;
        Localization::LoadAtOnce();
        Door = SpawnWith<VirusLabDoor>(R"({ "Template": "VirusLab/Objects/Door" })");
        Door->Tags = {Tag};
    }
    ~VirusLabDoorTest() override {
        VirusLabBattle::Active = nullptr;
        IGetCurrentPlayer::SetProfile(nullptr);
    }

    // The flag is not raised in these tests, so a door with this condition stays unable to open by
    // itself.
    Ref<IVirusLabCondition> NeedsFlag() const {
        const Ref<VirusLabFlagCondition> condition = New<VirusLabFlagCondition>();
        condition->Flag = Flag;
        return condition;
    }

    Ref<IVirusLabCondition> NeedsLevel(int level) const {
        const Ref<VirusLabHeroLevelCondition> condition = New<VirusLabHeroLevelCondition>();
        condition->Level = level;
        return condition;
    }

    Ref<VirusLabConfig> Config = New<VirusLabConfig>();
    Ref<PlayerProfile> Profile;
    Ref<VirusLabFlagConfig> Flag = New<VirusLabFlagConfig>();
    Ref<VirusLabTagConfig> Tag = New<VirusLabTagConfig>();
    Handle<VirusLabDoor> Door;
};

TEST_F(VirusLabDoorTest, TheRequirementsListOnlyTheUnmetPartsThatHaveSomethingToSay) {
    const Ref<VirusLabAllCondition> all = New<VirusLabAllCondition>();
    all->Conditions = {NeedsLevel(3), NeedsFlag()};
    Door->Condition = all;
    // The text is optional, hence the dereference: a condition may have nothing to say, as the
    // flag has.
    const std::string levelLine = *NeedsLevel(3)->GetRequirementText();
    EXPECT_EQ(Door->GetRequirementText(), LocalizationExtensions::Localized("viruslab.door.requirements") + "\n" +
                                              LocalizationExtensions::Localized("viruslab.door.requirement", levelLine))
        << "the flag has no line of its own";
    // With no line to list, the door falls back to its general closed text instead of a heading
    // with nothing under it.
    Door->Condition = NeedsFlag();
    EXPECT_EQ(Door->GetRequirementText(), LocalizationExtensions::Localized("viruslab.door.closed"));
}

TEST_F(VirusLabDoorTest, AShutDoorBlocksItsGateAndShowsItsSignOnlyWhileSelected) {
    Door->Condition = NeedsFlag();
    // CanOpen() judges the condition and SetOpened() applies the result. The unmet flag leaves the
    // door shut, so its gate blocks the points inside its bounds.
    Door->SetOpened(Door->CanOpen());
    EXPECT_FALSE(Door->IsNavOpen());
    EXPECT_TRUE(Door->ContainsNavPoint(Vector2(0.2f, 0)));
    EXPECT_FALSE(Door->ContainsNavPoint(Vector2(0, 3)));
    EXPECT_TRUE(Door->HasInteraction());
    EXPECT_FALSE(Door->RequirementHolder->IsActiveSelf());
    Door->SetSelected(true);
    EXPECT_TRUE(Door->RequirementHolder->IsActiveSelf());
    // The door has not been opened; switching its object off is enough to free the way.
    Door->GetSceneObject().SetActive(false);
    EXPECT_TRUE(Door->IsNavOpen()) << "a door that is switched off never blocks";
}

TEST_F(VirusLabDoorTest, OpeningPlaysTheAnimationRunsOnOpenedAndWakesTheDarkZone) {
    const Handle<VirusLabDarkZone> dark = SpawnWith<VirusLabDarkZone>(R"({ "Template": "VirusLab/Objects/DarkZone" })");
    dark->Tags = {Tag};
    Door->Condition = NeedsFlag();
    Door->SetOpened(false);
    VirusLabBattle::Active->Doors = {Door};
    // The shared tag ties the dark zone to the door, so the door is registered in the battle,
    // shut, before dark->Init(). The zone then stays active.
    VirusLabBattle::Active->DoorsByTag[Tag] = {Door};
    dark->Init();
    ASSERT_TRUE(dark->GetSceneObject().IsActiveSelf());
    // Open() does not ask the condition, which is still unmet here; a caller that cares has to
    // check CanOpen() first.
    Door->Open();
    EXPECT_TRUE(Door->IsOpened());
    EXPECT_TRUE(Door->Leaves[0].OpenAnimation->IsActiveSelf());
    EXPECT_FALSE(Door->Leaves[0].ClosedStatic->IsActiveSelf());
    EXPECT_TRUE(dark->Fading) << "the door's opening told the world";
    // The zone is switched off after its fade and not at once; the extra 0.1 seconds lets the fade
    // run out.
    RunSeconds(dark->FadeTime + 0.1f);
    EXPECT_FALSE(dark->GetSceneObject().IsActiveSelf());
}

}
}
