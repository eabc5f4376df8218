/*
 * Exercises the cards of players: looking them up, refreshing them in batches, keeping them in
 * Preferences, publishing the own one and deleting the account. A scripted peer answers from
 * Peer.Reply and records requests, so the tests check both the cards and how many requests were
 * made. Refreshes and publications are delayed and merged, which is why many tests run frames for
 * a while longer after their wait: a surplus request needs time to appear.
 */
#include "ServicesTest.h"
#include "engine/reflect/Json.h"
#include "engine/storage/Preferences.h"
#include "meta/avatars/AvatarsConfig.h"
#include "meta/profile/PlayerProfileSaver.h"
#include "meta/profile/PrefsComponent.h"
#include "meta/server_client/services/PlayerRequests.h"
#include "meta/server_client/services/PublicHeroInfo.h"
#include "meta/server_client/services/PublicPlayerInfo.h"

namespace game {
namespace {

class PlayerCards : public ServicesTest {
protected:
    PlayerRequests& Players() const { return Server().Players(); }
};

TEST_F(PlayerCards, RefreshesAskedForTogetherTravelInOneRequest) {
    // The reply names p2 before p1 and leaves out p3, so the order of the callbacks shows that
    // they follow the reply and not the order of asking.
    Peer.Reply = Ok(R"({"Players": [{"PlayfabId": "p2", "Name": "Birch"}, {"PlayfabId": "p1", "Name": "Ash"}]})");
    std::vector<std::string> completed;
    auto note = [&](const Ref<PublicPlayerInfo>& card) { completed.push_back(card->PlayfabId); };
    Players().UpdateShortPlayerInfo("p1", note);
    Players().UpdateShortPlayerInfo("p2", note);
    Players().UpdateShortPlayerInfo("p3", note);
    // p1 is already waiting, so this adds a callback to its card and no second id to the request.
    Players().UpdateShortPlayerInfo("p1", note);
    // Three is the full count: p2 once and p1 twice. The callback of p3 is not run, since the
    // reply has no card for it.
    ASSERT_TRUE(RunUntil([&] { return completed.size() == 3; }));
    RunFor(0.5f);

    EXPECT_EQ(Paths(), std::vector<std::string>{"player/get"});
    EXPECT_EQ(Json::Parse(BodyOf("player/get"))["Ids"], Json::Parse(R"(["p1", "p2", "p3"])"));
    EXPECT_EQ(completed, (std::vector<std::string>{"p2", "p1", "p1"})) << "p1's second asker joined its callback";
    const Ref<PublicPlayerInfo> ash = Players().GetShortPlayerInfo("p1");
    EXPECT_EQ(ash->Name, "Ash");
    EXPECT_TRUE(ash->Attempted);
    EXPECT_GT(ash->SyncTimestamp, 0);
    // A refreshed card is also written to Preferences, under the player's id followed by "_P".
    EXPECT_EQ(PublicPlayerInfo::Parse(Preferences::GetString("p1_P"))->Name, "Ash");

    const Ref<PublicPlayerInfo> missing = Players().GetShortPlayerInfo("p3");
    EXPECT_TRUE(missing->Attempted);
    EXPECT_TRUE(missing->OnUpdateCompleted) << "a card that the server left out stays pending";
}

TEST_F(PlayerCards, AFailedBatchDropsItsCallbacksAndTheNextAskQueuesAgain) {
    Peer.Reply = ServerError();
    int completed = 0;
    Players().UpdateShortPlayerInfo("p1", [&](const Ref<PublicPlayerInfo>&) { ++completed; });
    // A failed batch runs no callback, so the wait watches the request itself, and the time after
    // it lets the failure be handled.
    ASSERT_TRUE(RunUntil([&] { return Peer.Requests.size() == 1; }));
    RunFor(0.5f);
    TakeError("");
    const Ref<PublicPlayerInfo> card = Players().GetShortPlayerInfo("p1");
    EXPECT_FALSE(card->OnUpdateCompleted);
    // This differs from a card that a successful reply left out: there Attempted is set and the
    // callback stays, here neither holds.
    EXPECT_FALSE(card->Attempted);

    Peer.Reply = Ok(R"({"Players": [{"PlayfabId": "p1", "Name": "Ash"}]})");
    Players().UpdateShortPlayerInfo("p1", [&](const Ref<PublicPlayerInfo>&) { ++completed; });
    // The count must be exactly 1. Had the first callback survived the failure, both would run on
    // this reply and the count would go to 2.
    ASSERT_TRUE(RunUntil([&] { return completed == 1; }));
}

TEST_F(PlayerCards, AStoredCardThatDoesNotReadIsIgnored) {
    // Name is a list here, so the whole text is rejected and the card starts blank. Neither stored
    // text has an id; the cards get theirs from the lookup.
    Preferences::SetString("p1_P", R"({"Name": ["not", "a", "name"]})");
    Preferences::SetString("p2_P", R"({"Name": "Cedar", "Likes": 4})");
    const Ref<PublicPlayerInfo> broken = Players().GetShortPlayerInfo("p1");
    EXPECT_EQ(broken->PlayfabId, "p1");
    EXPECT_TRUE(broken->Name.empty());
    const Ref<PublicPlayerInfo> stored = Players().GetShortPlayerInfo("p2");
    EXPECT_EQ(stored->Name, "Cedar");
    EXPECT_EQ(stored->PlayfabId, "p2");
    EXPECT_EQ(stored->SyncTimestamp, 0) << "a stored card is refreshed at its first ask";
    // This compares references, so the second lookup must hand out the same object and not an
    // equal copy.
    EXPECT_EQ(Players().GetShortPlayerInfo("p2"), stored) << "one card a player";
}

TEST_F(PlayerCards, TheOwnCardComesFromTheProfileAndBotsFromTheirIds) {
    EXPECT_FALSE(Players().GetShortPlayerInfo(""));
    Profile->Prefs().SetInt("PublicInfoSettings", 1);
    const Ref<PublicPlayerInfo> own = Players().UpdateShortPlayerInfo("me");
    // A timestamp of -1 marks the card built from the local profile, as opposed to 0 for one not
    // yet refreshed and a positive time for one from the server.
    EXPECT_EQ(own->SyncTimestamp, -1);
    EXPECT_TRUE(own->LockInvite());
    // A bot's id carries its data: the 500 at the end comes back as its power, with no request
    // made.
    const Ref<PublicPlayerInfo> bot = Players().UpdateShortPlayerInfo("bot_12_500");
    EXPECT_EQ(bot->Statistics.Power, 500);
    EXPECT_EQ(bot->Statistics.Level, 100);
    RunFor(0.5f);
    EXPECT_TRUE(Paths().empty()) << "neither is asked of the server unless forced";

    // A forced refresh does go to the server, and the callback sees the served name. The lookup
    // after it must not keep that copy, which the timestamp of -1 shows.
    Peer.Reply = Ok(R"({"Players": [{"PlayfabId": "me", "Name": "Stale"}]})");
    bool refreshed = false;
    Players().UpdateShortPlayerInfo(
        "me", [&](const Ref<PublicPlayerInfo>& card) { refreshed = card->Name == "Stale"; }, true);
    ASSERT_TRUE(RunUntil([&] { return refreshed; }));
    EXPECT_EQ(Players().GetShortPlayerInfo("me")->SyncTimestamp, -1) << "the next lookup rebuilds it";
}

TEST_F(PlayerCards, ABotTakesItsNameAndPictureFromTheAvatars) {
    Ref<AvatarsConfig> avatars = New<AvatarsConfig>();
    // One name and one picture leave a single possible outcome, so the test does not depend on how
    // an id is turned into a choice.
    avatars->PlayerNames = {"Rook"};
    avatars->Avatars.resize(1);
    // Configs enter a profile when it is made, so the fixture's profile is replaced, and the new
    // one is set as current before the bot is looked up.
    Profile = New<PlayerProfile>("me", New<ProfileModel>(), ProfileConfigs{avatars});
    IGetCurrentPlayer::SetProfile(Profile);
    const Ref<PublicPlayerInfo> bot = Players().GetShortPlayerInfo("bot_12_500");
    EXPECT_EQ(bot->Name, "Rook");
    EXPECT_EQ(bot->Avatar % 1000, 0) << "the one picture there is";
}

TEST_F(PlayerCards, PublicationsWithinASecondGoAsOneThatCarriesTheCard) {
    Players().UpdatePlayerInfo(true);
    RunFor(0.5f);
    Players().UpdatePlayerInfo(false);
    // The second ask comes at 0.5 s and moves the publication to about 1.5 s. At 1.3 s nothing may
    // have gone out, while an unmoved first ask would have been sent at 1.0 s.
    RunFor(0.8f);
    EXPECT_TRUE(Paths().empty()) << "each ask moves the publication a second on";
    ASSERT_TRUE(RunUntil([&] { return Paths().size() == 1; }));
    // Longer than the one-second delay, so a publication still pending from the first ask would
    // appear in the list.
    RunFor(1.5f);
    EXPECT_EQ(Paths(), std::vector<std::string>{"player/update"});
    const Json body = Json::Parse(BodyOf("player/update"));
    EXPECT_EQ(body["Info"]["PlayfabId"].AsText(), "me");
    EXPECT_EQ(body["Ban"].AsText(), "") << "only a flagged profile sends its suspect tags";
}

TEST_F(PlayerCards, APublicationCarriesTheHeroOnlyWhileItChanged) {
    Players().UpdatePlayerInfo(true);
    ASSERT_TRUE(RunUntil([&] { return Paths().size() == 1; }));
    RunFor(0.2f);
    // HeroInfo is a text that itself holds JSON, so it is parsed a second time, as a hero record.
    const Ref<PublicHeroInfo> sent = PublicHeroInfo::Parse(Json::Parse(BodyOf("player/update"))["HeroInfo"].AsText());
    ASSERT_TRUE(sent) << "the hero goes with the card when asked for";
    EXPECT_EQ(sent->PlayfabId, "me");

    Players().UpdatePlayerInfo(true);
    ASSERT_TRUE(RunUntil([&] { return Paths().size() == 2; }));
    RunFor(0.2f);
    // Two requests with this path have been made by now, and the one that matters is the second;
    // the first did carry a hero.
    EXPECT_EQ(Json::Parse(BodyOf("player/update"))["HeroInfo"].AsText(), "") << "an unchanged hero is not sent again";
}

TEST_F(PlayerCards, DeletingTheAccountDeletesTheCloudSaveAndTheServerRecord) {
    PlayerProfileSaver::EnableSaveToCloud("me", "token-of-me");
    // The same reply answers both deletions. The callback gets one result for each, the cloud save
    // first and the server record second.
    Peer.Reply = Ok(R"({"Success": true})");
    std::optional<std::pair<bool, bool>> deleted;
    Players().DeletePlayer([&](bool save, bool server) { deleted = {save, server}; });
    ASSERT_TRUE(RunUntil([&] { return deleted.has_value(); }));

    EXPECT_EQ(*deleted, std::make_pair(true, true));
    const std::vector<std::string> paths = Paths();
    // Both requests must have been made, but their order is left open.
    EXPECT_NE(std::ranges::find(paths, "save/delete"), paths.end());
    EXPECT_NE(std::ranges::find(paths, "player/delete"), paths.end());
}

}
}
