/*
 * Checks the calculations and lookups of the clan configuration: level targets, donation sectors,
 * emblem codes, status icons and the raid table, and then the texts and rewards of the clan mails.
 * Most tests fill the fixture's small configuration with values that make each result easy to
 * trace. Two others load the shipped configuration instead and check relations that must hold in
 * the real content. The mail tests create a provider directly and hand it the payload string that
 * a mail would carry.
 */
#include "ClanTestProfile.h"

#include "engine/text/RichText.h"
#include "engine/ui/Image.h"
#include "meta/gates/FeatureConditions.h"

namespace game {
namespace {

using ClanConfigTest = ClanTestProfile;

Ref<Sprite> Picture() {
    return New<Sprite>(std::string(R"(<svg width="1" height="1"/>)"));
}

TEST_F(ClanConfigTest, LevelsPastTheListGrowByTheStepFromOneStepAboveTheLast) {
    EXPECT_EQ(Config->GetPointForLevel(1), 100);
    EXPECT_EQ(Config->GetPointForLevel(2), 300);
    // Past the list each level adds the step of 250 to the one before: 300 + 250 = 550, then 800.
    EXPECT_EQ(Config->GetPointForLevel(3), 550);
    EXPECT_EQ(Config->GetPointForLevel(4), 800);
}

TEST_F(ClanConfigTest, ASectorIsReachedOnlyOnceTheCountPassesItsStart) {
    ClanConfig::FeeProgressConfig progress;
    progress.Sectors = {{.ToCount = 10, .RewardPerFee = New<GoldReward>(5)},
                        {.ToCount = 30, .RewardPerFee = New<GoldReward>(2)}};
    // A sector starts where the one before it ends, so sector 1 starts at 10. The tenth donation
    // still belongs to sector 0 (10 x 5 = 50), and the eleventh is the first to pay 2 in sector 1,
    // which can pay (30 - 10) x 2 = 40 at most.
    EXPECT_EQ(progress.GetSectorFromCount(1), 10);
    EXPECT_FALSE(progress.IsSectorReached(1, 10));
    EXPECT_EQ(progress.GetSectorAmount(0, 10), 50);
    EXPECT_EQ(progress.GetSectorAmount(1, 10), 0);
    EXPECT_TRUE(progress.IsSectorReached(1, 11));
    EXPECT_EQ(progress.GetSectorAmount(1, 11), 2);
    EXPECT_EQ(progress.GetSectorMaxAmount(1), 40);
    EXPECT_EQ(progress.GetSectorAmount(5, 11), 0) << "a missing sector gives nothing";
}

TEST_F(ClanConfigTest, EmblemCodesPickSymbolFrameAndBackgroundOrACustomLogo) {
    // Six pictures of each kind make 5 the highest valid index, which the clamping check below
    // relies on.
    for (int index = 0; index < 6; ++index) {
        Config->Icons.push_back(Picture());
        Config->Frames.push_back(Picture());
        Config->Backgrounds.push_back(Picture());
    }
    Config->CustomLogos = {{.Icon = Picture()}, {.Icon = Picture()}, {.Icon = Picture()}};
    // The code packs three indices in decimal, with two digits each for the last two: 30205 is
    // symbol 3, frame 02 and background 05.
    const ClanConfig::Emblem emblem = Config->GetEmblem(30205);
    EXPECT_EQ(emblem.Icon, Config->Icons[3]);
    EXPECT_EQ(emblem.Frame, Config->Frames[2]);
    EXPECT_EQ(emblem.Background, Config->Backgrounds[5]);
    EXPECT_EQ(Config->GetEmblem(ClanConfig::CustomLogoCode + 2).Icon, Config->CustomLogos[2].Icon);
    EXPECT_FALSE(Config->GetEmblem(-1).Icon) << "the caller shows NoClanIcon";
    // The symbol index here is 99, which is brought down to the last picture, 5.
    EXPECT_EQ(Config->GetEmblem(990000).Icon, Config->Icons[5]) << "indices are clamped";
}

TEST_F(ClanConfigTest, TheStatusIconShowsRankOrRoleAndHidesOtherwise) {
    Config->ClanMemberIcons = {Picture(), Picture()};
    Config->ClanLeaderIcon = Picture();
    const Handle<engine::Image> icon = SpawnWith<engine::Image>(R"({"Rect": "Fill", "Image": {}})");
    ClanMember member = Member("a");
    member.Points = 700;
    Config->SetStatusIcon(icon, &member);
    EXPECT_TRUE(icon->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(icon->GetSprite(), Config->ClanMemberIcons[1]) << "rank 1 of three, clamped to two icons";
    // With 50 points the member has no rank, so the icon must be hidden and not left with the
    // picture from the call before.
    member.Points = 50;
    Config->SetStatusIcon(icon, &member);
    EXPECT_FALSE(icon->GetSceneObject().IsActiveSelf());
    member.Status = ClanMemberStatus::Admin;
    Config->SetStatusIcon(icon, &member);
    // The member still has 50 points, so the leader's icon comes from the role alone and needs no
    // rank.
    EXPECT_EQ(icon->GetSprite(), Config->ClanLeaderIcon);
    member.Status = ClanMemberStatus::Oficer;
    Config->SetStatusIcon(icon, &member);
    EXPECT_FALSE(icon->GetSceneObject().IsActiveSelf()) << "no officer icon configured";
    // An empty icon handle must be accepted; the check is simply that the call returns.
    Config->SetStatusIcon({}, &member);
}

TEST_F(ClanConfigTest, TheRaidTableGivesPowerAndChestAmountsPastItsLastRow) {
    // Each inner list is a column and its entries are the raids. The first column is the base
    // power and the second what each further boss adds, so raid 1, boss 2 has 20 + 2 x 3 = 26.
    // Raid 9 is past the last row and uses it: 20 + 3 = 23.
    Raid->Table.Columns = {{10, 20}, {2, 3}, {100, 200}, {0, 5}};
    EXPECT_EQ(Raid->GetPower(0, 0), 10);
    EXPECT_EQ(Raid->GetPower(1, 2), 26);
    EXPECT_EQ(Raid->GetPower(9, 1), 23);
    RewardList chest;
    // In row 0 the third column gives 100, the fourth gives 0 and there is no fifth, so of the
    // three rewards only the gold remains.
    Raid->GetBossChestRewards(0, 2, {New<GoldReward>(1), New<GemsReward>(1), New<GemsReward>(1)}, chest);
    ASSERT_EQ(chest.size(), 1u) << "an amount below 1 and a missing column are left out";
    EXPECT_EQ(chest[0]->Amount(), 100);
    EXPECT_EQ(Raid->GetBossReward(25).at(0)->Amount(), 250);
    EXPECT_EQ(Raid->GetRaid(-1), &Raid->Raids.back());
}

TEST_F(ClanConfigTest, TheShippedConfigurationsLoad) {
    const Ref<ClanConfig> shipped = Assets::Require<ClanConfig>("Clans/ClanConfig");
    ASSERT_TRUE(shipped->Raid);
    EXPECT_FALSE(shipped->Raid->Raids.empty());
    EXPECT_GT(shipped->GetPointForLevel(10), shipped->GetPointForLevel(9));
    EXPECT_GT(shipped->GetPointForLevel(1), 0) << "a new clan's level bar has a length";
    EXPECT_TRUE(shipped->FindHelpRequest("clan_help.gold"));
    EXPECT_NO_THROW(shipped->CheckContent());
}

TEST_F(ClanConfigTest, TheShippedRaidBossesStandAtLeastAtTheLevelWhereTheRaidOpens) {
    const Ref<ClanConfig> shipped = Assets::Require<ClanConfig>("Clans/ClanConfig");
    ASSERT_TRUE(shipped->FeatureRaid && shipped->Raid);
    // The comparison needs a campaign level, so the raid's gate must be a ByLevel condition; with
    // another kind the test stops at the assertion below.
    const auto* gate = dynamic_cast<const FeatureConfig::ByLevel*>(shipped->FeatureRaid->UnlockCondition.Get());
    ASSERT_TRUE(gate);
    for (std::int32_t raid = 0; raid < static_cast<std::int32_t>(shipped->Raid->Raids.size()); ++raid) {
        EXPECT_GE(shipped->Raid->GetPower(raid, 0), gate->Level) << "raid " << raid << " would lag behind the campaign";
    }
}

TEST_F(ClanConfigTest, ALevelTableWithALevelCompleteAtTheStartIsRefused) {
    // The gift lists get one entry each so that the level table alone decides whether the check
    // passes, as the last expectation needs.
    Config->Gifts.PurchaseRewards.push_back({.Tier = 0});
    Config->Gifts.ChestRewards.push_back({.Level = 1});
    // Two equal neighbours are refused at the start of the table and further along, because a
    // level whose target equals the one before is complete as soon as it begins.
    Config->PointsByLevel = {0, 0, 1000};
    EXPECT_ANY_THROW(Config->CheckContent());
    Config->PointsByLevel = {0, 1000, 1000};
    EXPECT_ANY_THROW(Config->CheckContent());
    Config->PointsByLevel = {0, 1000, 3000};
    EXPECT_NO_THROW(Config->CheckContent());
}

TEST_F(ClanConfigTest, TheContestMailPaysOnlyAPlaceWithAReward) {
    ClanContestMailRewardProvider provider;
    // Place counts from 0: place 0 gets the winner's text below, and 1 is the second place. Being
    // unplaced (-1), a place without a reward, and a payload that is not JSON all give an empty
    // list and do not throw.
    EXPECT_EQ(provider.GetRewards(R"({"Place": 1, "Season": 3, "Board": []})", false).at(0)->Amount(), 60);
    EXPECT_TRUE(provider.GetRewards(R"({"Place": -1})", false).empty());
    EXPECT_TRUE(provider.GetRewards(R"({"Place": 3})", false).empty());
    EXPECT_TRUE(provider.GetRewards("broken", false).empty());
    EXPECT_EQ(provider.GetText("clan_contest.mail.text.outside", R"({"Place": 3, "Board": [{"Id": "a"}]})"),
              Localized("clan_contest.mail.text.outside", ""));
    EXPECT_EQ(provider.GetText("x", R"({"Place": 0, "Board": [{"Id": "a"}]})"),
              Localized("clan_contest.mail.text.winner", ""));
    // A leaderboard exists only when the payload carries a Board; a payload with just TopIds gives
    // none, and its names go into the text instead.
    ASSERT_TRUE(provider.GetLeaderboard("", R"({"Place": 0, "Board": [{"Id": "a", "Score": 9}]})"));
    EXPECT_FALSE(provider.GetLeaderboard("", R"({"Place": 0, "TopIds": ["a"]})"));
}

TEST_F(ClanConfigTest, AContestMailWithoutABoardListsTheKnownNamesOfItsTop) {
    SetCard("a", "Ann");
    SetCard("c", "Cid");
    ClanContestMailRewardProvider provider;
    // There is no card for b, and the empty string is no player, so both are skipped without
    // leaving a blank line.
    const std::string text = provider.GetText("x", R"({"Place": 5, "TopIds": ["a", "b", "", "c"]})");
    EXPECT_EQ(text, Localized("clan_contest.mail.text.outside", "    Ann\n    Cid"));
}

TEST_F(ClanConfigTest, NamesFullOfMarkupReadInTheClanMailsAsTheyWereTyped) {
    // One name leaves a colour tag open and the other closes it, so if the markup took effect it
    // would also colour the text between them in a list.
    const std::string ann = "<color=#f00><b>Ann</b>";
    const std::string cid = "<sprite name=\"Gem\">Cid</color>";
    SetCard("a", ann);
    SetCard("c", cid);
    // Parses the text as rich text and returns its plain characters, marked with a prefix if any
    // of them got a colour, bold or an icon. Markup that takes effect thus fails the comparison,
    // whatever its plain text looks like.
    auto drawn = [](const std::string& text) {
        engine::RichText rich;
        rich.Parse(text);
        const bool styled = std::ranges::any_of(rich.Characters, [](const engine::StyledCharacter& character) {
            return character.Color || character.Bold || character.Icon >= 0;
        });
        return styled ? std::string("styled: ") + rich.Plain() : rich.Plain();
    };
    ClanContestMailRewardProvider contest;
    EXPECT_EQ(drawn(contest.GetText("x", R"({"Place": 5, "TopIds": ["a", "c"]})")),
              Localized("clan_contest.mail.text.outside", "    " + ann + "\n    " + cid));
    ClanComponent::RaidMailRewardProvider raid;
    // Ids and Percent are parallel lists, matched by position, and the places in the text are
    // numbered from 1.
    EXPECT_EQ(drawn(raid.GetText(R"({"Boss": "enemy.b", "Ids": ["a", "c"], "Percent": [60, 40]})", "0")),
              Localized("raid.mail.text_leaders", Localized("enemy.b"), "1. " + ann + ": 60%\n2. " + cid + ": 40%\n"));
    ClanComponent::JoinClanMailTextProvider welcome;
    // This provider's payload is the clan's name itself, not JSON.
    EXPECT_EQ(drawn(welcome.GetText("mail.clan.text", ann)), Localized("mail.clan.text", ann));
}

TEST_F(ClanConfigTest, TheWelcomeMailNamesTheClanAndGivesNothingItself) {
    ClanComponent::JoinClanMailTextProvider provider;
    EXPECT_TRUE(provider.GetRewards("Wolves", false).empty());
    EXPECT_EQ(provider.GetText("mail.clan.text", "Wolves"), Localized("mail.clan.text", "Wolves"));
    // The comparison above would also pass if the localised text had no place for the name, since
    // both sides would lack it; this makes sure that the name appears.
    EXPECT_NE(provider.GetText("mail.clan.text", "Wolves").find("Wolves"), std::string::npos);
}

}
}
