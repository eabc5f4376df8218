/*
 * Checks how a player's name and combined avatar number are kept in a profile, drawn from a
 * configuration and unlocked through achievements. A number packs two indices, the picture in its
 * last three digits and the frame in the thousands. The first fixture fills the configuration,
 * then loads a profile over it and makes that profile current; the second replaces both so that
 * one picture carries a condition. Saving tests pass the profile through JSON into a second
 * profile built on the same configuration objects, so what survives comes from the saved text
 * alone.
 */
#include "engine/render/Sprite.h"
#include "meta/avatars/AvatarComponent.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/quests/AchievementConfig.h"
#include "meta/quests/achievements/Achievement.h"
#include "meta/quests/achievements/SocialAchievements.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "support/EngineTest.h"

namespace game {
namespace {

/// A current profile with three pictures and two frames, each a sprite of its own.
class AvatarTest : public EngineTest {
protected:
    // The member initialisers have already run here, so Config and Wallet exist and only Profile
    // is still empty. The lists are filled before Load, because loading reads the unlock
    // conditions of the entries.
    AvatarTest() {
        for (int i = 0; i < 3; ++i) {
            Config->Avatars.push_back({.Icon = New<Sprite>(std::string(
                                           R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"/>)"))});
        }
        for (int i = 0; i < 2; ++i) {
            Config->Frames.push_back({.Icon = New<Sprite>(std::string(
                                          R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"/>)"))});
        }
        Profile = New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{Config, Wallet});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
    }

    // Looks through Profile at each call, so a derived fixture that puts another profile there
    // redirects the tests with no further change.
    AvatarComponent& Avatar() const { return Profile->Avatar(); }

    Ref<AvatarsConfig> Config = New<AvatarsConfig>();
    Ref<MetaResourcesConfig> Wallet = New<MetaResourcesConfig>();
    Ref<PlayerProfile> Profile;
};

TEST_F(AvatarTest, ANewPlayerIsNamedPlayerAndHasChosenNoAvatar) {
    EXPECT_EQ(Avatar().Name(), "Player");
    EXPECT_EQ(Avatar().Icon(), -1);
}

TEST_F(AvatarTest, CombinedNumbersDrawTheirPictureAndFrameClampedIntoTheLists) {
    struct Case {
        int32_t Number;
        size_t Avatar;
        size_t Frame;
    };
    // Picture is the remainder by 1000 and frame the quotient, each then clamped to its list. 1002
    // gives 2 and 1. 9999 gives 999 and 9, which clamp to 2 and 1, the last of three pictures and
    // of two frames.
    const Case cases[] = {
        {-1, 0, 0},     // Never chosen.
        {1002, 2, 1},   // Picture 2 in frame 1.
        {1, 1, 0},      // Frame 0.
        {9999, 2, 1},   // Past both ends: the last entries.
        {-2005, 0, 0},  // Negative parts: the first entries.
    };
    // The sprites share the same drawing but are separate objects, so comparing references tells
    // which entry was picked.
    for (const Case& c : cases) {
        EXPECT_EQ(Config->GetIcon(c.Number), Config->Avatars[c.Avatar].Icon) << c.Number;
        EXPECT_EQ(Config->GetFrame(c.Number), Config->Frames[c.Frame].Icon) << c.Number;
    }
}

// With no entries there is no last index to clamp to, so the result is an empty reference instead
// of an element read out of range.
TEST_F(AvatarTest, AnEmptyConfigurationDrawsNothing) {
    const AvatarsConfig empty;
    EXPECT_FALSE(empty.GetIcon(0));
    EXPECT_FALSE(empty.GetFrame(2005));
}

// The second argument chooses the list: false for pictures, true for frames. Index 2 therefore
// exists among the three pictures but not among the two frames. None of these entries has a
// condition, so being in range is enough to be unlocked.
TEST_F(AvatarTest, OnlyEntriesThatExistAreUnlocked) {
    EXPECT_TRUE(Avatar().IsUnlocked(2, false));
    EXPECT_TRUE(Avatar().IsUnlocked(1, true));
    EXPECT_FALSE(Avatar().IsUnlocked(3, false));
    EXPECT_FALSE(Avatar().IsUnlocked(2, true));
    EXPECT_FALSE(Avatar().IsUnlocked(-1, false));
}

TEST_F(AvatarTest, NameAndAvatarSurviveASaveAndLoad) {
    Avatar().ChangeName("Marla");
    Avatar().Change(1002);
    const Json saved = Profile->Save().ToJson();
    EXPECT_EQ(saved["Avatar"]["Icon"], 1002);
    // Takes nothing from the first profile but the JSON. The configuration is shared, since the
    // save holds the number 1002 and not the picture itself.
    const Ref<PlayerProfile> reloaded =
        New<PlayerProfile>("Local", ProfileModel::FromJson(saved), ProfileConfigs{Config, Wallet});
    reloaded->Load();
    EXPECT_EQ(reloaded->Avatar().Name(), "Marla");
    EXPECT_EQ(reloaded->Avatar().Icon(), 1002);
}

TEST_F(AvatarTest, BotsGetThePicturesForBotsAndThoseUnlocked) {
    // Picture 1 qualifies twice, as one for bots and as one without a condition, yet it must
    // appear once in the result.
    Config->UnlockedForBots = {1};
    const std::vector<int32_t> expected = {0, 1, 2};
    EXPECT_EQ(Avatar().GetAvailableAvatars(), expected);
}

/// The second picture unlocks once the player has renamed themselves twice.
class AvatarUnlockTest : public AvatarTest {
protected:
    // Runs after the base constructor, which has built and loaded a profile without conditions.
    // That profile is replaced whole, because a condition added to its configuration now would
    // come after the reading.
    AvatarUnlockTest() {
        Rename->SetId(4);
        Rename->SetRequiredAmount(2.0f);
        Rename->SetType(New<Achievements::ChangeName>());
        // The base's profile has already read the conditions of its configuration: this one is fresh.
        auto fresh = New<AvatarsConfig>();
        // Copies the entries but keeps the same sprites, so the condition set below touches the
        // new list alone.
        fresh->Avatars = Config->Avatars;
        fresh->Frames = Config->Frames;
        fresh->Avatars[1].Condition = Rename;
        // Config must point to the object the new profile uses, or tests that build a second
        // profile from Config would get one without the condition.
        Config = fresh;
        Profile = New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{Config, Wallet});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
    }

    Ref<AchievementConfig> Rename = New<AchievementConfig>();
};

// Follows the rename count from 0 to 2 of the 2 required: still locked at 1, unlocked and new at
// 2. Marking as shown clears the new state but must leave the picture unlocked.
TEST_F(AvatarUnlockTest, APictureWithAConditionUnlocksWhenItsAchievementIsReachedAndIsNewUntilSeen) {
    ASSERT_EQ(Avatar().AchievementList().size(), 1u);
    EXPECT_FALSE(Avatar().IsUnlocked(1, false));
    EXPECT_TRUE(Avatar().IsUnlocked(0, false));
    Avatar().ChangeName("Marla");
    EXPECT_FALSE(Avatar().IsUnlocked(1, false));
    Avatar().ChangeName("Marla");  // An unchanged name is reported too.
    EXPECT_TRUE(Avatar().IsUnlocked(1, false));
    EXPECT_TRUE(Avatar().IsNew(1, false));
    EXPECT_TRUE(Avatar().IsNeedShowNotification());
    Avatar().MarkShowed();
    EXPECT_FALSE(Avatar().IsNew(1, false));
    EXPECT_TRUE(Avatar().IsUnlocked(1, false));
    EXPECT_EQ(Avatar().GetAvailableAvatars(), (std::vector<int32_t>{0, 1, 2}));
}

// Splits the two renames across a restart, so the second one completes the achievement only if the
// first was saved. Number 4 is the achievement's id: it is listed under Active while in progress,
// and under Collected once reached and shown.
TEST_F(AvatarUnlockTest, ProgressAndSeenUnlocksSurviveARestart) {
    Avatar().ChangeName("Marla");
    const Json halfway = Profile->Save().ToJson();
    EXPECT_EQ(halfway["Avatar"]["Achievements"]["Active"], Json::Parse("[4]"));
    auto reloaded = New<PlayerProfile>("Local", ProfileModel::FromJson(halfway), ProfileConfigs{Config, Wallet});
    reloaded->Load();
    IGetCurrentPlayer::SetProfile(reloaded);
    reloaded->Avatar().ChangeName("Marla");
    EXPECT_TRUE(reloaded->Avatar().IsNew(1, false));
    reloaded->Avatar().MarkShowed();
    const Json seen = reloaded->Save().ToJson();
    EXPECT_EQ(seen["Avatar"]["Achievements"]["Collected"], Json::Parse("[4]"));
    EXPECT_EQ(seen["Avatar"]["Achievements"]["Active"], Json::Parse("[]"));
}

}
}
