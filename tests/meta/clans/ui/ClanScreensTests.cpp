/*
 * Checks the emblem, search, offer, fee, gift, loot and shelter rules of the clan's views, mostly
 * through static functions fed with small hand-made records. The emblem tests need more: their
 * fixture installs a configuration and a current player, opens the emblem from its template and
 * takes the player away again at the end. The chat order test at the end uses the same fixture for
 * its profile and configuration, not for the emblem.
 */
#include "battle/runtime/arena/ArenaConfig.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "meta/clans/clan/ClanComponent.h"
#include "meta/clans/clan/ClanConfig.h"
#include "meta/clans/ui/ClanChatUI.h"
#include "meta/clans/ui/ClanCreateUI.h"
#include "meta/clans/ui/ClanEditIconUI.h"
#include "meta/clans/ui/ClanFeeProgressPanelUI.h"
#include "meta/clans/ui/ClanFeeUI.h"
#include "meta/clans/ui/ClanGiftPanelUI.h"
#include "meta/clans/ui/ClanIconUI.h"
#include "meta/clans/ui/ClanJoinOfferUI.h"
#include "meta/clans/ui/ClanJoinUI.h"
#include "meta/clans/ui/ClanLootPanelUI.h"
#include "meta/clans/ui/ShelterFriendsFloorUI.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/kinds/GemsReward.h"
#include "meta/server_client/services/PublicPlayerInfo.h"
#include "presentation/localisation/Localization.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "support/EngineTest.h"

#include <string>
#include <vector>

namespace game {
namespace {

// Each call makes a sprite of its own, so pictures with the same content can still be told apart
// by reference in the layer checks.
Ref<Sprite> Picture() {
    return New<Sprite>(std::string(R"(<svg width="1" height="1"/>)"));
}

std::vector<Ref<Sprite>> Pictures(int count) {
    std::vector<Ref<Sprite>> pictures;
    for (int index = 0; index < count; ++index) {
        pictures.push_back(Picture());
    }
    return pictures;
}

ClanInfo Clan(const std::string& id, int activity = 0) {
    ClanInfo clan;
    clan.Id = id;
    clan.ActivityScore = activity;
    return clan;
}

// Reduces clans to their ids, so that order and duplicates can be compared in one step.
std::vector<std::string> Ids(const std::vector<ClanInfo>& clans) {
    std::vector<std::string> ids;
    for (const ClanInfo& clan : clans) {
        ids.push_back(clan.Id);
    }
    return ids;
}

/// The emblem of the game's template over a clan configuration of 4 symbols, 8 backgrounds, 6 frames and 2 logos.
class ClanIconTest : public EngineTest {
protected:
    ClanIconTest() {
        Config->Icons = Pictures(4);
        Config->Backgrounds = Pictures(8);
        Config->Frames = Pictures(6);
        Config->NoClanIcon = Picture();
        for (int logo = 0; logo < 2; ++logo) {
            Config->CustomLogos.push_back({.Icon = Picture(), .Background = Picture(), .Frame = Picture()});
        }
        // The id and the profile are in place before the emblem is created, so it finds a current
        // player from its first frame.
        IGetCurrentPlayer::SetPlayfabId("me");
        Profile = New<PlayerProfile>("me", New<ProfileModel>(), ProfileConfigs{Config});
        IGetCurrentPlayer::SetProfile(Profile);
        Icon = Instantiate(Templates::Load<ClanIconUI>("Clans/ClanIcon"));
        RunFrames();
    }
    // The current profile is shared by the whole process, so it is cleared for the tests that
    // follow.
    ~ClanIconTest() override { IGetCurrentPlayer::SetProfile(nullptr); }

    void ExpectLayers(const Ref<Sprite>& icon, const Ref<Sprite>& background, const Ref<Sprite>& frame) const {
        EXPECT_EQ(Icon->Icon->GetSprite(), icon);
        EXPECT_EQ(Icon->Background->GetSprite(), background);
        EXPECT_EQ(Icon->Frame->GetSprite(), frame);
    }

    Ref<ClanConfig> Config = New<ClanConfig>();
    Ref<PlayerProfile> Profile;
    Handle<ClanIconUI> Icon;
};

}

TEST_F(ClanIconTest, ANumberPicksItsThreeLayersOrALogoClampedIntoTheLists) {
    // The number is symbol * 10000 + frame * 100 + background: 30507 gives symbol 3, frame 5 and
    // background 7, each the last of its list here.
    Icon->Init(30507);
    ExpectLayers(Config->Icons[3], Config->Backgrounds[7], Config->Frames[5]);
    // Symbol 9 is past the end of the list: the last one.
    Icon->Init(90000);
    ExpectLayers(Config->Icons[3], Config->Backgrounds[0], Config->Frames[0]);
    // Numbers from this code on stand for whole logos, and the rest is the index: + 1 takes the
    // second of the two, which brings its own three layers.
    Icon->Init(ClanConfig::CustomLogoCode + 1);
    const ClanConfig::CustomLogo& logo = Config->CustomLogos[1];
    ExpectLayers(logo.Icon, logo.Background, logo.Frame);
    // Past the last logo: the last.
    Icon->Init(ClanConfig::CustomLogoCode + 2);
    ExpectLayers(logo.Icon, logo.Background, logo.Frame);
}

TEST_F(ClanIconTest, NoClanShowsItsPictureInTheFrameAndAClanRecordNeverDrawsNegative) {
    // Sets symbol 0, frame 1 and background 2 first, so there is something for the -1 to leave in
    // place.
    Icon->Init(102);
    Icon->Init(-1);
    EXPECT_EQ(Icon->Frame->GetSprite(), Config->NoClanIcon);
    EXPECT_EQ(Icon->Icon->GetSprite(), Config->Icons[0]) << "the other layers stay as they were";
    ClanInfo clan = Clan("c1");
    clan.Icon = -5;
    // -1 is kept for having no clan at all. A clan's negative number is raised to 0, so that a
    // clan with a bad record still draws as a clan.
    EXPECT_EQ(ClanIconUI::IconOf(&clan), 0);
    EXPECT_EQ(ClanIconUI::IconOf(nullptr), -1);
    PublicPlayerInfo card;
    card.Clan.Icon = 7;
    Icon->Init(card);
    EXPECT_EQ(Icon->Frame->GetSprite(), Config->NoClanIcon) << "a card without a clan id has no clan";
    card.Clan.Id = "c1";
    Icon->Init(card);
    // 7 is below 100, so it sets just the background and leaves symbol and frame at 0.
    ExpectLayers(Config->Icons[0], Config->Backgrounds[7], Config->Frames[0]);
}

TEST(ClanEmblemPicker, ListsSymbolsOutermostThenFramesInnermostThenTheLogos) {
    // Two symbols, three backgrounds and two frames give 12 numbers, and two logos make 14. The
    // frame changes fastest, in steps of 100, then the background in steps of 1, then the symbol
    // in steps of 10000.
    const std::vector<std::int32_t> expected = {0,     100,   1,     101,   2,     102,       10000,
                                                10100, 10001, 10101, 10002, 10102, 100000000, 100000001};
    EXPECT_EQ(ClanEditIconUI::EntryNumbers(2, 3, 2, 2), expected);
    // Without symbols there is nothing to combine, whatever the other lists hold.
    EXPECT_TRUE(ClanEditIconUI::EntryNumbers(0, 3, 2, 0).empty());
}

TEST(ClanSearch, InvitedClansFollowTheResultsOnceEach) {
    std::vector<ClanInfo> shown = {Clan("a"), Clan("b")};
    // "b" is shown already and the second "c" repeats one just added, so a single clan is
    // appended. The result tells whether the list grew.
    EXPECT_TRUE(ClanJoinUI::AppendMissing(shown, {Clan("b"), Clan("c"), Clan("c")}));
    EXPECT_EQ(Ids(shown), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_FALSE(ClanJoinUI::AppendMissing(shown, {Clan("a")})) << "nothing new, no reload";
}

TEST(ClanTexts, LengthsCountLettersNotTheBytesThatHoldThem) {
    // Three Cyrillic letters take six bytes: still too short to search for.
    EXPECT_FALSE(ClanJoinUI::IsSearchable("Вол"));
    // Four letters are enough in either alphabet, though these take eight bytes and "Wolf" takes
    // four.
    EXPECT_TRUE(ClanJoinUI::IsSearchable("Волк"));
    EXPECT_FALSE(ClanJoinUI::IsSearchable("Wol"));
    EXPECT_TRUE(ClanJoinUI::IsSearchable("Wolf"));
    // A description of two Cyrillic letters passes unchecked, as two Latin letters do.
    EXPECT_FALSE(ClanCreateUI::IsDescriptionChecked("Ой"));
    // Three letters still pass unchecked; the check starts at four. Counted in bytes, the two
    // Cyrillic letters above would already reach that limit.
    EXPECT_FALSE(ClanCreateUI::IsDescriptionChecked("Oh!"));
    EXPECT_TRUE(ClanCreateUI::IsDescriptionChecked("Howl"));
}

TEST(ClanJoinOffer, TellsWhetherThePlayerTookTheOffer) {
    const std::vector<ClanInfo> offered = {Clan("x", 40), Clan("y", 70)};
    struct Case {
        std::string Now, OnShow;
        bool HadClan;
        std::string Result;
        int Score;
    };
    // An empty clan now, or the same one as on showing, is a skip with score 0. Otherwise the
    // earlier clan decides between "newClan" and "changeClan". The score is the activity of the
    // clan joined, 70 for "y", and 0 for "z", which was not among the offers.
    const std::vector<Case> cases = {
        {"", "", false, "skip", 0},           {"old", "old", true, "skip", 0}, {"y", "", false, "newClan", 70},
        {"y", "old", true, "changeClan", 70}, {"z", "", false, "newClan", 0},
    };
    for (const Case& c : cases) {
        const ClanJoinOfferUI::Outcome outcome = ClanJoinOfferUI::OutcomeOf(c.Now, c.OnShow, c.HadClan, offered);
        EXPECT_EQ(outcome.Result, c.Result) << c.Now << "/" << c.OnShow;
        EXPECT_EQ(outcome.NewScore, c.Score) << c.Now << "/" << c.OnShow;
    }
}

TEST(ClanFeeLadder, SectorsFillFromWhereThePreviousEnds) {
    ClanConfig::FeeProgressConfig ladder;
    ladder.MaxFeeCount = 20;
    ladder.Sectors = {{.ToCount = 5, .RewardPerFee = New<GemsReward>()},
                      {.ToCount = 10, .RewardPerFee = New<GemsReward>()},
                      {.ToCount = 10, .RewardPerFee = New<GemsReward>()}};
    const int shown = ClanFeeProgressPanelUI::ShownCount(7, ladder);
    const ClanFeeProgressPanelUI::SectorState first = ClanFeeProgressPanelUI::StateOf(0, shown, ladder);
    const ClanFeeProgressPanelUI::SectorState second = ClanFeeProgressPanelUI::StateOf(1, shown, ladder);
    const ClanFeeProgressPanelUI::SectorState third = ClanFeeProgressPanelUI::StateOf(2, shown, ladder);
    EXPECT_FLOAT_EQ(first.Fill, 1.0f);
    EXPECT_FALSE(first.Locked);
    // The second sector runs from 5 to 10, so a count of 7 fills (7 - 5) / (10 - 5) = 0.4 of it.
    EXPECT_FLOAT_EQ(second.Fill, 0.4f);
    EXPECT_FALSE(second.Locked);
    EXPECT_EQ(second.Amount, ladder.GetSectorAmount(1, 7));
    // The third sector runs from 10 to 10; its length of 0 must not end up as a divisor.
    EXPECT_TRUE(third.Locked) << "a sector whose end is its start has not begun";
    EXPECT_FLOAT_EQ(third.Fill, 0.0f);
    EXPECT_EQ(third.Amount, 0);
    // The count shown is capped by the ladder's end, here raised to 1, so 7 comes out as 1.
    ladder.MaxFeeCount = 0;
    EXPECT_EQ(ClanFeeProgressPanelUI::ShownCount(7, ladder), 1) << "an end of 0 counts as 1";
}

TEST(ClanFeeLadder, TheRankShownIsTheOneWorkedTowards) {
    // The rank reached plus one, as long as the flag says that another follows: -1, no rank yet,
    // gives 0, and 1 gives 2.
    EXPECT_EQ(ClanFeeUI::ShownRankIndex(-1, true), 0);
    EXPECT_EQ(ClanFeeUI::ShownRankIndex(1, true), 2);
    EXPECT_EQ(ClanFeeUI::ShownRankIndex(3, false), 3) << "at the top, the top rank";
}

TEST(ClanGifts, AProductWithoutATextReadsAsAPurchaseAndAnOldGiftHasNoTimeLeft) {
    Localization::LoadAtOnce();
    // The first key is used if it has a text, then the second, and the general purchase text comes
    // last.
    EXPECT_EQ(ClanGiftPanelUI::ProductText("no.such.key", ""), Localized("clan_gift_ui.purchage_not_localized"));
    EXPECT_EQ(ClanGiftPanelUI::ProductText("no.such.key", "clan_ui.title"), Localized("clan_ui.title"));
    EXPECT_EQ(ClanGiftPanelUI::ProductText("clan_fee.title", "clan_ui.title"), Localized("clan_fee.title"));
    ClanGift gift;
    gift.Timestamp = 1000;
    // 1000 + 3600 - 4000 leaves 600 seconds. At 5000 the sum is -400: the result is not clamped,
    // so a caller has to test for less than 1.
    EXPECT_EQ(ClanGiftPanelUI::RemainingSeconds(gift, 3600, 4000), 600);
    EXPECT_LT(ClanGiftPanelUI::RemainingSeconds(gift, 3600, 5000), 1);
}

TEST(ClanGifts, LootNamesTheLevelsBossWhenTheLevelNamesNoEnemy) {
    Localization::LoadAtOnce();
    EXPECT_EQ(ClanLootPanelUI::EnemyText({ArenaInfo{.Enemy = "enemy.gravemaw"}}, 25), Localized("enemy.gravemaw"));
    const std::string byLevel = Localized("clan_gift_ui.loot_boss_of_level", 25);
    // Makes sure that the level is really filled in; a missing text could otherwise compare equal
    // to itself below.
    EXPECT_NE(byLevel.find("25"), std::string::npos);
    EXPECT_EQ(ClanLootPanelUI::EnemyText({ArenaInfo{}}, 25), byLevel) << "no enemy stands for the level";
    EXPECT_EQ(ClanLootPanelUI::EnemyText({}, 25), byLevel) << "no arena at all";
}

TEST(ShelterFriendsFloor, CountsTheGiftsAgainstTheDailyCap) {
    EXPECT_EQ(ShelterFriendsFloorUI::ShownCollected(8, 10), 8);
    // The smaller of the friends there and the gifts left under the cap: 5 against 10 - 8 = 2.
    // Above the cap the second part goes negative, 10 - 12 = -2, and is returned as it is.
    EXPECT_EQ(ShelterFriendsFloorUI::Takeable(5, 8, 10), 2) << "the first two friends carry the tooltip";
    EXPECT_EQ(ShelterFriendsFloorUI::ShownCollected(12, 10), 10);
    EXPECT_EQ(ShelterFriendsFloorUI::Takeable(3, 12, 10), -2) << "none to take above the cap";
}

}

namespace game {

TEST_F(ClanIconTest, TheChatListsPlainTrafficByTimeAndWhatWaitsForThePlayerLast) {
    // With two helps needed, the player's own request at 40 is full and ready to claim.
    Config->HelpAmount = 2;
    // Pass gifts up to 50 count as claimed, so the one at 45 is plain traffic while the one at 60
    // still waits.
    Profile->Clan().State().PassId = 50;
    auto message = [](int timestamp, ClanMessageType type, const std::string& sender,
                      std::vector<std::string> helped = {}) {
        ClanMessage made;
        made.Timestamp = timestamp;
        made.Type = type;
        made.Sender = sender;
        made.Help = std::move(helped);
        return made;
    };
    std::vector<ClanMessage> chat = {
        message(10, ClanMessageType::JoinRequest, "cy"), message(20, ClanMessageType::Boost, "ann"),
        message(30, ClanMessageType::Message, "bo"),     message(40, ClanMessageType::Boost, "me", {"ann", "bo"}),
        message(45, ClanMessageType::Pass, "bo"),        message(5, ClanMessageType::JoinRequest, "dee"),
        message(60, ClanMessageType::Pass, "bo")};
    // The reader is taken from the profile, so the help amount and the last claimed pass must be
    // set before this.
    ClanMessage::Sort(chat, ClanChatUI::ReaderOf(*Profile));
    std::vector<int> order;
    for (const ClanMessage& shown : chat) {
        order.push_back(shown.Timestamp);
    }
    // Plain traffic comes first, 30 and 45. Then follow the player's full request at 40, ann's
    // open one at 20 and the unclaimed pass at 60. The join requests close the list by time, 5
    // before 10. Sorting by time alone would start with 5.
    EXPECT_EQ(order, (std::vector<int>{30, 45, 40, 20, 60, 5, 10}));
}

}
