/*
 * Checks when a base speaks. Damage to the base reaches its child tooltip, which picks a line of
 * the matching kind from the player's event config and puts it in a bubble. Damage lines are held
 * back by a cooldown, while the death line is shown at once in place of what was there.
 */
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "modes/tower_defence/bases/TurrholdBase.h"
#include "modes/tower_defence/state/TurrholdComponent.h"
#include "modes/tower_defence/ui/TurrholdBaseTooltip.h"
#include "modes/tower_defence/ui/TurrholdBaseTooltipConfig.h"
#include "modes/tower_defence/ui/TurrholdUnitTextBubbleUI.h"
#include "presentation/localisation/Localization.h"
#include "support/EngineTest.h"
#include "support/PlayerClock.h"

namespace game {
namespace {

/// A base with its speech, for a player whose event says two damage lines, one death line and no idle line.
class TurrholdBaseTooltipTest : public EngineTest, public PlayerClock {
protected:
    TurrholdBaseTooltipTest() {
        Localization::LoadAtOnce();
        auto config = New<TurrholdConfig>();
        config->BaseTooltip = New<TurrholdBaseTooltipConfig>();
        config->BaseTooltip->DamageTexts = {"turrhold.base.damage.1", "turrhold.base.damage.2"};
        config->BaseTooltip->DeathTexts = {"turrhold.base.death.1"};
        // The lines reach the tooltip through the current player's config, so the profile is set
        // before the base and its tooltip are spawned.
        Profile = New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{New<MetaResourcesConfig>(), config});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
        Base = SpawnWith<TurrholdBase>(R"({ "TurrholdBase": {}, "Children": [
            { "Name": "Speech", "Template": "Turrhold/Screens/BaseTooltip" } ] })");
        Base->Initialize(1000.0f);
        Tooltip = Base->GetComponentInChildren<TurrholdBaseTooltip>();
    }

    // The bubble does not exist until something is said, so a missing one counts as no lines.
    size_t Lines() const { return Tooltip->Bubble ? Tooltip->Bubble->Texts.size() : 0; }

    Ref<PlayerProfile> Profile;
    Handle<TurrholdBase> Base;
    Handle<TurrholdBaseTooltip> Tooltip;
};

TEST_F(TurrholdBaseTooltipTest, TheTooltipFindsItsBaseAndCountsAsActiveWhileEnabled) {
    EXPECT_TRUE(Tooltip->Base == Base);
    // Active is shared by the whole class, so a tooltip left over from elsewhere would raise this
    // count.
    EXPECT_EQ(TurrholdBaseTooltip::Active.size(), 1u);
    Tooltip->SetEnabled(false);
    EXPECT_TRUE(TurrholdBaseTooltip::Active.empty());
}

TEST_F(TurrholdBaseTooltipTest, TwoHitsWithinTheCooldownSpeakOnceAndAHealSaysNothing) {
    Base->TakeDamage(100.0f);
    ASSERT_EQ(Lines(), 1u);
    // The time of the last damage line tells whether a later hit spoke, even if the bubble has
    // changed by then.
    const float firstLine = Tooltip->LastDamageTime;
    RunSeconds(2.0f);
    Base->ResetHealth();
    Base->TakeDamage(100.0f);
    EXPECT_EQ(Tooltip->LastDamageTime, firstLine);
    // The hits fall at about 0, 2 and 6 seconds. The second is inside the cooldown and leaves the
    // time as it was, while the third comes after more than 5 seconds and speaks.
    RunSeconds(4.0f);
    Base->TakeDamage(100.0f);
    EXPECT_GT(Tooltip->LastDamageTime, firstLine + 5.0f);
}

TEST_F(TurrholdBaseTooltipTest, AKindWithoutLinesNeverSpeaks) {
    std::optional<ShuffleBag<std::string>>& idle = Tooltip->IdleBag;
    // With no idle texts TryShow refuses even with 0 as its last argument, and it does not create
    // a bubble.
    EXPECT_FALSE(Tooltip->TryShow(idle, Tooltip->LastIdleTime, 0.0f));
    EXPECT_FALSE(Tooltip->Bubble);
}

TEST_F(TurrholdBaseTooltipTest, AFallenBaseSpeaksAtOnceOverWhatWasQueuedAndHideAllSilencesIt) {
    Base->TakeDamage(10.0f);
    // More damage than the base has left fells it. The damage line of the first hit gives way, so
    // one line remains.
    Base->TakeDamage(5000.0f);
    ASSERT_EQ(Lines(), 1u);
    EXPECT_EQ(Tooltip->Bubble->Texts.front().Text, "I've fallen!");
    TurrholdBaseTooltip::HideAll();
    // Hiding keeps the bubble object but switches it off and empties its texts.
    EXPECT_FALSE(Tooltip->Bubble->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(Lines(), 0u);
}

}
}
