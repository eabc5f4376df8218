/*
 * Checks when a character's shout shows in its speech bubble and what validation reports about
 * badly set up shouts and trigger zones. The fixture builds a loaded profile and a controller with
 * a hero and a quest book, then spawns the character from its map template with one shout as a
 * child. The bubble test steps the shout by hand and uses the book's change notice to make the
 * character look at its state again. The validation test spawns its own objects and leaves that
 * character alone.
 */
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/units/UnitTransform.h"
#include "engine/scene/SceneObject.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "modes/virus_lab/quests/VirusLabQuests.h"
#include "modes/virus_lab/quests/validation/VirusLabQuestValidation.h"
#include "modes/virus_lab/scripting/characters/VirusLabNpcPoint.h"
#include "modes/virus_lab/scripting/characters/VirusLabNpcShout.h"
#include "modes/virus_lab/scripting/characters/VirusLabTriggerZone.h"
#include "modes/virus_lab/scripting/cutscenes/VirusLabCutscene.h"
#include "modes/virus_lab/scripting/cutscenes/VirusLabCutsceneCamera.h"
#include "modes/virus_lab/scripting/cutscenes/VirusLabCutscenes.h"
#include "modes/virus_lab/state/VirusLabConfig.h"
#include "modes/virus_lab/ui/hud/VirusLabDialogBubbleUI.h"
#include "modes/virus_lab/world/VirusLabBattle.h"
#include "presentation/localisation/Localization.h"
#include "support/EngineTest.h"

namespace game {
namespace {

/// The map's character template with one shout, under a running lab controller with a quest book.
class VirusLabNpcPointTest : public EngineTest {
protected:
    VirusLabNpcPointTest() {
        Battle::SetConfig(Assets::Require<BattleConfig>("Tests/Battle/Config"));
        Profile = New<PlayerProfile>("me", New<ProfileModel>(), ProfileConfigs{New<VirusLabConfig>()});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
        VirusLabBattle::Active = New<VirusLabBattle>();
        VirusLabBattle::Active->Hero = New<Hero>(New<UnitTransform>());
        VirusLabBattle::Active->Quests = New<VirusLabQuests>();
        Localization::LoadAtOnce();
        Npc = SpawnWith<VirusLabNpcPoint>(R"({ "Template": "VirusLab/Objects/Npc", "Children": [
            { "Name": "Shout", "VirusLabNpcShout": { "Phrases": ["viruslab.vera.shout.1"], "ShowTime": 5 } } ] })");
        // Init() comes last, when the profile, the controller, the hero and the quest book are all
        // in place for the character to use.
        Npc->Init();
    }
    ~VirusLabNpcPointTest() override {
        // The controller is dropped before the profile, the reverse of the order in which they
        // were set up.
        VirusLabBattle::Active = nullptr;
        IGetCurrentPlayer::SetProfile(nullptr);
    }

    bool BubbleShown() const { return Npc->Bubble->GetSceneObject().IsActiveSelf(); }

    Ref<PlayerProfile> Profile;
    Handle<VirusLabNpcPoint> Npc;
};

TEST_F(VirusLabNpcPointTest, AShoutLeavesTheBubbleWhileACutscenePlays) {
    // Only 0.1 of the phrase's 5 seconds pass here, and the shout is not stepped again, so the
    // same line is still due in every later check.
    ASSERT_TRUE(Npc->Shouts.front()->Tick(0.1f, false));
    Npc->Refresh();
    ASSERT_TRUE(BubbleShown()) << "the shout speaks at once with no start delay";
    VirusLabCutscenes& cutscenes = *VirusLabBattle::Active->Cutscenes;
    cutscenes.Current = New<VirusLabCutscene>();
    // Assigning Current directly tells nobody, so the book's notice is sent to make the character
    // update its bubble.
    VirusLabBattle::Active->Quests->NotifyChanged();
    EXPECT_FALSE(BubbleShown()) << "the cutscene's lines speak alone";
    cutscenes.Current = nullptr;
    VirusLabBattle::Active->Quests->NotifyChanged();
    EXPECT_TRUE(BubbleShown()) << "the paused line comes back where it stopped";
}

TEST_F(VirusLabNpcPointTest, ShoutAndTriggerZoneFindingsCountAgainstTheContent) {
    // One shout with three mistakes: no phrases, a show time of 0, and waiting for a pause on an
    // object that has no path walker. Each must be reported, so one finding may not end the check
    // early.
    const Handle<VirusLabNpcShout> shout = SpawnWith<VirusLabNpcShout>(R"({ "Name": "Mute", "VirusLabNpcShout": {
        "ShowTime": 0, "OnlyWhenPaused": true } })");
    const Handle<VirusLabTriggerZone> zone = SpawnWith<VirusLabTriggerZone>(R"({ "Name": "Hall",
        "VirusLabTriggerZone": {} })");
    // Both objects report into the same validation, so the three findings of the shout and the one
    // of the zone add up to 4.
    VirusLabQuestValidation validation;
    shout->Validate(validation);
    zone->Validate(validation);
    EXPECT_EQ(validation.ErrorCount, 4);
    EXPECT_TRUE(TakeError("VirusLab: shout on 'Mute' has no phrases"));
    EXPECT_TRUE(TakeError("VirusLab: shout on 'Mute' has show time 0"));
    EXPECT_TRUE(TakeError("VirusLab: shout on 'Mute' waits for pause, but npc has no path walker"));
    EXPECT_TRUE(TakeError("VirusLab: trigger zone 'Hall' has no trigger"));
}

}
}
