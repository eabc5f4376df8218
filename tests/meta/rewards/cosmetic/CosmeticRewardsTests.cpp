/*
 * Checks rewards that are mostly for show: mining tools, which have an amount and can merge, and
 * frames, avatars and VIP rewards, which count as one. Frames and avatars take their texts or icon
 * from an achievement, and the icon is looked up in the avatars config of the current player. The
 * icon test therefore loads a player with such a config and makes it current before it reads any
 * icon.
 */
#include "engine/render/Sprite.h"
#include "meta/avatars/AvatarsConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/quests/AchievementConfig.h"
#include "meta/rewards/cosmetic/CosmeticRewards.h"
#include "meta/rewards/cosmetic/MiningToolReward.h"
#include "presentation/localisation/Localization.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using CosmeticRewardTest = EngineTest;

Ref<MiningToolReward> Tools(MiningToolType type, int amount) {
    auto tools = New<MiningToolReward>();
    tools->ToolType = type;
    tools->SetAmount(amount);
    return tools;
}

TEST_F(CosmeticRewardTest, MiningToolsAreNamedByTheirToolAndMergeWithTheSameTool) {
    const Ref<MiningToolReward> drills = Tools(MiningToolType::Drill, 3);
    EXPECT_EQ(drills->Id(), "MiningDrill");
    EXPECT_EQ(drills->AmountUI(), "3");
    EXPECT_TRUE(drills->Merge(*Tools(MiningToolType::Drill, 2)));
    EXPECT_EQ(drills->Amount(), 5);
    // A shovel does not merge into drills, and the refusal leaves the amount at 5, as the last
    // check shows.
    EXPECT_FALSE(drills->Merge(*Tools(MiningToolType::Shovel, 2)));
    // WithAmount returns another reward and leaves this one as it was.
    EXPECT_EQ(drills->WithAmount(9)->Amount(), 9);
    EXPECT_EQ(drills->Amount(), 5);
}

TEST_F(CosmeticRewardTest, OneOffRewardsCountOneAndRefuseOtherAmounts) {
    const std::vector<Ref<IReward>> rewards = {New<FrameReward>(), New<AvatarReward>(), New<VipReward>(),
                                               New<MiningVipReward>()};
    for (const Ref<IReward>& reward : rewards) {
        EXPECT_EQ(reward->Amount(), 1) << reward->Id();
        EXPECT_EQ(reward->AmountUI(), "") << reward->Id();
        EXPECT_EQ(reward->Rarity(), Rarity::Epic) << reward->Id();
        EXPECT_EQ(reward->SortingOrder(), 0) << reward->Id();
        EXPECT_EQ(reward->WithAmount(1)->Amount(), 1);
    }
    // An unsupported amount does not throw: the result still counts one and an error is logged,
    // which the next line takes.
    EXPECT_EQ(rewards[0]->WithAmount(3)->Amount(), 1);
    EXPECT_TRUE(TakeError("WithAmount(3) ignored for Frame: this reward does not support a custom amount"));
}

TEST_F(CosmeticRewardTest, FrameWithoutAnAchievementShowsNoTexts) {
    Localization::LoadAtOnce();
    FrameReward frame;
    EXPECT_EQ(frame.Caption(), "");
    EXPECT_EQ(frame.Description(), "");
    frame.Achievement = New<AchievementConfig>();
    // The key has a placeholder, and the first parameter replaces {0}, giving "Win 10 battles".
    frame.Achievement->DescriptionKey = "Win {0} battles";
    frame.Achievement->DescriptionParams = {"10"};
    EXPECT_EQ(frame.Description(), "Win 10 battles");
}

TEST_F(CosmeticRewardTest, FramesAndAvatarsShowTheIconThatTheirAchievementUnlocks) {
    const Ref<AchievementConfig> veteran = New<AchievementConfig>();
    const Ref<AchievementConfig> other = New<AchievementConfig>();
    // The three sprites have the same content, so the checks below tell them apart by identity
    // alone.
    const Ref<Sprite> gold = New<Sprite>(std::string(R"(<svg width="1" height="1"/>)"));
    const Ref<Sprite> silver = New<Sprite>(std::string(R"(<svg width="1" height="1"/>)"));
    const Ref<Sprite> face = New<Sprite>(std::string(R"(<svg width="1" height="1"/>)"));
    Ref<AvatarsConfig> avatars = New<AvatarsConfig>();
    // The first frame belongs to another achievement and must be skipped. Two frames match
    // veteran, and the earlier one, gold, wins over silver.
    avatars->Frames = {{silver, other}, {gold, veteran}, {silver, veteran}};
    avatars->Avatars = {{face, veteran}};
    const Ref<PlayerProfile> player = New<PlayerProfile>("P", New<ProfileModel>(), ProfileConfigs{avatars});
    player->Load();
    IGetCurrentPlayer::SetProfile(player);

    FrameReward frame;
    AvatarReward avatar;
    EXPECT_FALSE(frame.Icon());
    frame.Achievement = veteran;
    avatar.Achievement = veteran;
    EXPECT_EQ(frame.Icon(), gold);
    EXPECT_EQ(avatar.Icon(), face);
    // This achievement has no entry in the config, so the avatar has no icon, just like a frame
    // with no achievement set.
    avatar.Achievement = New<AchievementConfig>();
    EXPECT_FALSE(avatar.Icon());
    // The current profile is global, so it is cleared to keep this player out of later tests.
    IGetCurrentPlayer::SetProfile(nullptr);
}

}
}
