/*
 * Exercises the server's login endpoints over real requests: device login, linking and relinking
 * social accounts, and moving a device to another player. The flow starts with a device login that
 * gives a player and a token, and the later calls act for the player named by that token. The
 * tests then use old and new tokens on the save endpoints to see which sessions still work.
 * Emulated social tokens carry the provider and the user's id in their text, so no outside service
 * is needed.
 */
#include "HubTestClient.h"
#include "ServerFixture.h"

#include "server/TokenService.h"

namespace server {

namespace {

using AuthTest = ServerFixture;

// Takes the text between the first and the last dot of the token, decodes it and reads its session
// id. A payload that cannot be decoded, or has no id, gives an empty string.
std::string SessionOf(const std::string& token) {
    std::size_t first = token.find('.');
    std::string payload = token.substr(first + 1, token.rfind('.') - first - 1);
    return Json::parse(TokenService::Base64UrlDecode(payload).value_or("{}")).value("sid", "");
}

TEST_F(AuthTest, TheSameDeviceKeepsItsPlayerAndSession) {
    Json first = PostJson("auth/device", {{"DeviceId", "device-a"}});
    Json again = PostJson("auth/device", {{"DeviceId", "device-a"}});
    Json other = PostJson("auth/device", {{"DeviceId", "device-b"}});
    EXPECT_EQ(first["RelinkFromPlayerId"], "");
    EXPECT_FALSE(first["PlayerId"].get<std::string>().empty());
    EXPECT_EQ(first["PlayerId"], again["PlayerId"]);
    EXPECT_EQ(SessionOf(first["Token"]), SessionOf(again["Token"]));
    // Two unreadable tokens would both give an empty id and compare equal, so the id must also be
    // shown to exist.
    EXPECT_FALSE(SessionOf(first["Token"]).empty());
    EXPECT_NE(first["PlayerId"], other["PlayerId"]);
    // After a restart the device must still lead to the same player, so the link cannot live in
    // memory alone.
    Restart();
    EXPECT_EQ(PostJson("auth/device", {{"DeviceId", "device-a"}})["PlayerId"], first["PlayerId"]);
    EXPECT_EQ(Post("auth/device", {{"DeviceId", ""}}).Status, 400);
}

TEST_F(AuthTest, IdentityComesFromTheTokenAlone) {
    Player owner = Login("owner-device");
    Player intruder = Login("intruder-device");
    // The owner gets a save first, so that finding none with the other token proves the header was
    // ignored.
    PostJson("save/save", {{"Version", 0}, {"Data", R"({"Mine":true})"}, {"RequestId", 5}}, owner.Token);
    TestReply withHeader = Send("save/load", "", {.Token = intruder.Token, .Headers = {{"playfabId", owner.Id}}});
    EXPECT_FALSE(withHeader.BodyJson()["Found"].get<bool>());
    EXPECT_EQ(Send("save/load", "", {.Headers = {{"playfabId", owner.Id}}}).Status, 401);
    EXPECT_EQ(Send("save/load", "", {.Token = "not.a.token"}).Status, 401);
    // The scheme's name is accepted in lower case.
    EXPECT_EQ(Send("save/load", "", {.Headers = {{"Authorization", "bearer " + owner.Token}}}).Status, 200);
    EXPECT_EQ(Post("player/delete", {{"Id", owner.Id}}, intruder.Token).Status, 403);
    EXPECT_TRUE(PostJson("save/load", Json(), owner.Token)["Found"].get<bool>());
}

TEST_F(AuthTest, AnotherDeviceTakingOverKicksTheOldSession) {
    Player first = Login("phone");
    Json link = PostJson("auth/linkSocial", {{"ProviderType", 1}, {"Token", "emulated_Google_ann"}}, first.Token);
    EXPECT_EQ(link["Result"], 0);
    EXPECT_EQ(link["ProviderUid"], "ann");
    // The connection must be open before the takeover, or there would be nobody to receive the
    // notice.
    HubTestClient hub(Port(), "access_token=" + first.Token);
    ASSERT_TRUE(hub.Connected());

    Player second = Login("tablet");
    Json other = PostJson("auth/linkSocial", {{"ProviderType", 1}, {"Token", "emulated_Google_ann"}}, second.Token);
    // The login already belongs to the first player, so it is not moved. The reply names that
    // player and brings a token for a look at the save.
    EXPECT_EQ(other["Result"], 2);
    EXPECT_EQ(other["LinkedPlayerId"], first.Id);
    std::string loadToken = other["LinkedJwt"];
    EXPECT_EQ(Post("save/load", Json(), loadToken).Status, 200);
    // That token may load but not save, so looking at the other account cannot overwrite it.
    EXPECT_EQ(Post("save/save", {{"Version", 0}, {"Data", "{}"}}, loadToken).Status, 401);

    Json relink =
        PostJson("auth/relinkSocial",
                 {{"ProviderType", 1}, {"Token", "emulated_Google_ann"}, {"ChosenAccount", 1}, {"DeviceId", "tablet"}},
                 second.Token);
    // The tablet now belongs to the first player, so the phone's old token stops working and the
    // new one takes over.
    EXPECT_TRUE(relink["Success"].get<bool>());
    EXPECT_EQ(relink["PlayerId"], first.Id);
    EXPECT_EQ(Post("save/load", Json(), first.Token).Status, 401);
    EXPECT_EQ(Post("save/load", Json(), relink["Jwt"]).Status, 200);
    EXPECT_EQ(PostJson("auth/device", {{"DeviceId", "tablet"}})["PlayerId"], first.Id);

    std::optional<Json> kicked = hub.WaitFor(1, "SessionKicked", std::chrono::seconds(5));
    ASSERT_TRUE(kicked);
    // The notice carries the old session's id, which lets a client tell whether it is the one that
    // was ended.
    EXPECT_EQ((*kicked)["arguments"][0]["SessionId"], SessionOf(first.Token));
    EXPECT_EQ((*kicked)["arguments"][0]["PlayerId"], first.Id);
    EXPECT_TRUE(hub.WaitFor(7, "", std::chrono::seconds(5)));
}

TEST_F(AuthTest, ARelinkMovesOnlyTheCallersOwnDevice) {
    Player owner = Login("owner-phone");
    PostJson("auth/linkSocial", {{"ProviderType", 4}, {"Token", "emulated_PlayGames_dan"}}, owner.Token);
    Player victim = Login("victim-phone");
    Player attacker = Login("attacker-phone");
    // The request names a device that belongs to another player, whereas the caller's token
    // belongs to a different one. It must fail and leave the device where it was.
    Json relinkVictim = {
        {"ProviderType", 4}, {"Token", "emulated_PlayGames_dan"}, {"ChosenAccount", 1}, {"DeviceId", "victim-phone"}};
    EXPECT_FALSE(PostJson("auth/relinkSocial", relinkVictim, attacker.Token)["Success"].get<bool>());
    EXPECT_EQ(PostJson("auth/device", {{"DeviceId", "victim-phone"}})["PlayerId"], victim.Id);

    // Here the device is the caller's own, but the social login is linked to no player, so there
    // is no account to move to and no token is returned.
    Json unlinked = {
        {"ProviderType", 4}, {"Token", "emulated_PlayGames_eve"}, {"ChosenAccount", 1}, {"DeviceId", "attacker-phone"}};
    Json nowhere = PostJson("auth/relinkSocial", unlinked, attacker.Token);
    EXPECT_FALSE(nowhere["Success"].get<bool>());
    EXPECT_EQ(nowhere["Jwt"], "");

    Json own = {
        {"ProviderType", 4}, {"Token", "emulated_PlayGames_dan"}, {"ChosenAccount", 1}, {"DeviceId", "owner-phone"}};
    // The owner is already on the chosen account, so this succeeds without starting a new session,
    // and the old token keeps working.
    Json same = PostJson("auth/relinkSocial", own, owner.Token);
    EXPECT_TRUE(same["Success"].get<bool>());
    EXPECT_EQ(SessionOf(same["Jwt"]), SessionOf(owner.Token));
    EXPECT_EQ(Post("save/load", Json(), owner.Token).Status, 200);
}

TEST_F(AuthTest, OnlyAVerifiedSocialLoginLinks) {
    Player player = Login("linker");
    // Refused in turn: a token not in the emulated form, a provider that differs from the number
    // sent, provider 0, an empty user id, and an unknown provider number.
    const std::pair<int, std::string> refused[] = {{1, "google-token"},
                                                   {1, "emulated_Apple_ann"},
                                                   {0, "emulated_Device_ann"},
                                                   {2, "emulated_Apple_"},
                                                   {9, "emulated_9_ann"}};
    for (const auto& [provider, token] : refused) {
        Json reply = PostJson("auth/linkSocial", {{"ProviderType", provider}, {"Token", token}}, player.Token);
        EXPECT_EQ(reply["Result"], 3) << token;
    }
    // The provider may be written as its number or as its name in any case. Both tokens mean the
    // same login, so the second call reports 1, already linked to this player.
    EXPECT_EQ(PostJson("auth/linkSocial", {{"ProviderType", 2}, {"Token", "emulated_2_bob"}}, player.Token)["Result"],
              0);
    EXPECT_EQ(
        PostJson("auth/linkSocial", {{"ProviderType", 2}, {"Token", "emulated_apple_bob"}}, player.Token)["Result"], 1);
    EXPECT_EQ(PostJson("auth/linkedSocials", Json(), player.Token)["Providers"], Json::array({2}));
    EXPECT_TRUE(PostJson("auth/unlinkSocial", {{"ProviderType", 2}}, player.Token)["Success"].get<bool>());
    EXPECT_EQ(PostJson("auth/linkedSocials", Json(), player.Token)["Providers"], Json::array());
}

TEST_F(AuthTest, ASwapNeedsTheDevicesOwnLookup) {
    Player owner = Login("old-phone");
    PostJson("auth/linkSocial", {{"ProviderType", 3}, {"Token", "emulated_Facebook_cat"}}, owner.Token);
    // The swap is called without a token, so knowing a player's id must not be enough.
    EXPECT_EQ(Post("auth/swapdevice", {{"DeviceId", "new-phone"}, {"PlayerId", owner.Id}}).Status, 403);

    Json nothing = PostJson("auth/lookup", {{"DeviceId", "new-phone"}, {"Socials", Json::array()}});
    EXPECT_EQ(nothing["Accounts"], Json::array());
    // A lookup that found nothing gives no right to swap either.
    EXPECT_EQ(Post("auth/swapdevice", {{"DeviceId", "new-phone"}, {"PlayerId", owner.Id}}).Status, 403);

    // The outer braces make a list with one login in it. This lookup proves the login and records
    // which account the device may take.
    Json found = PostJson("auth/lookup", {{"DeviceId", "new-phone"},
                                          {"Socials", {{{"ProviderType", 3}, {"Token", "emulated_Facebook_cat"}}}}});
    ASSERT_EQ(found["Accounts"].size(), 1u);
    EXPECT_EQ(found["Accounts"][0]["PlayerId"], owner.Id);
    // The right belongs to the device that made the lookup and cannot be used by another.
    EXPECT_EQ(Post("auth/swapdevice", {{"DeviceId", "another-phone"}, {"PlayerId", owner.Id}}).Status, 403);
    Json swapped = PostJson("auth/swapdevice", {{"DeviceId", "new-phone"}, {"PlayerId", owner.Id}});
    EXPECT_EQ(swapped["PlayerId"], owner.Id);
    EXPECT_EQ(Post("save/load", Json(), owner.Token).Status, 401);
    EXPECT_EQ(Post("save/load", Json(), swapped["Token"]).Status, 200);
    // The earlier swap has used up the lookup, so repeating it is refused.
    EXPECT_EQ(Post("auth/swapdevice", {{"DeviceId", "new-phone"}, {"PlayerId", owner.Id}}).Status, 403);
}

}

}
