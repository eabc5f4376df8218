/*
 * Checks that what is set through the admin and override calls reaches clients of a running
 * server: as reply headers, experiment variants, config overrides and the server list. Each test
 * first asks with nothing set, then sets something and asks again, in two of them after a restart
 * to show that it was stored. Values of the wrong form are expected to be refused with 400.
 */
#include "ServerFixture.h"

namespace server {

namespace {

using SettingsTest = ServerFixture;

TEST_F(SettingsTest, MaintenanceVersionAndFeaturesRideOnEveryReplyAndSurviveARestart) {
    TestReply quiet = Post("settings/version", Json::object());
    EXPECT_EQ(quiet.Header("X-Env-M"), "");
    EXPECT_EQ(quiet.Header("X-Env-D"), "");
    PostJson("admin/settings", {{"Maintenance", "Back at 5, promised"},
                                {"RequiredVersion", "1.10.0"},
                                {"DisabledFeatures", "Shop,Clans"},
                                {"KillToken", "k1"},
                                {"KillHard", true}});
    Restart();
    // An unknown path is asked on purpose: the headers must come even with a reply to a path that
    // is not served.
    TestReply reply = Post("no/such/path", Json::object());
    // In the header the message is percent-encoded, a space as %20 and a comma as %2C, while the
    // feature list keeps its plain comma. The JSON body below carries the message as it was
    // written and the features as an array.
    EXPECT_EQ(reply.Header("X-Env-M"), "Back%20at%205%2C%20promised");
    EXPECT_EQ(reply.Header("X-Env-C"), "1.10.0");
    EXPECT_EQ(reply.Header("X-Env-D"), "Shop,Clans");
    EXPECT_EQ(reply.Header("X-Env-K"), "k1");
    EXPECT_EQ(reply.Header("X-Env-KH"), "1");
    Json version = PostJson("settings/version", Json::object());
    EXPECT_EQ(version["M"], "Back at 5, promised");
    EXPECT_EQ(version["D"], Json::array({"Shop", "Clans"}));
    // A line break in a header value would end that header and begin another, so such a token is
    // refused when it is set.
    EXPECT_EQ(Post("admin/settings", {{"KillToken", "a\r\nX-Evil: 1"}}).Status, 400);
}

TEST_F(SettingsTest, TheExperimentPathHandsOutTheSetVariantsToACallerWithAKey) {
    // The name is in capitals to show that its case does not matter.
    const Call withKey{.Method = "GET", .Headers = {{"AUTHORIZATION", "Api-Key "}}};
    // The query begins with an empty parameter before user_id and must still be understood. With
    // no experiments set the answer is an empty object, not an error.
    EXPECT_EQ(Send("v1/vardata?&user_id=P%201", "", withKey).BodyJson(), Json::object());
    PostJson("admin/settings", {{"Experiments", R"({"LevelsDaily": {"key": "A"}})"}});
    Restart();
    EXPECT_EQ(Send("v1/vardata?&user_id=P1", "", withKey).BodyJson()["LevelsDaily"]["key"], "A");
    EXPECT_EQ(Send("v1/vardata?&user_id=P1", "", {.Method = "GET"}).Status, 401);
    // Valid JSON, but a list where an object keyed by experiment name is wanted.
    EXPECT_EQ(Post("admin/settings", {{"Experiments", "[1]"}}).Status, 400);
}

TEST_F(SettingsTest, OverridesAreNeverNotModifiedToVersionZero) {
    // A client that holds nothing sends version 0, and the server with nothing set also stands at
    // 0. The versions are equal, yet NotModified must be false, so equality alone does not decide
    // it.
    Json empty = PostJson("settings/configoverrideget", {{"BaselineId", "b1"}, {"Version", 0}});
    EXPECT_EQ(empty["Version"], 0);
    EXPECT_FALSE(empty["NotModified"].get<bool>());
    EXPECT_EQ(empty["Json"], "");
    std::string payload = R"({"Comment":"more energy","Overrides":[{"Name":"EnergyConfig:Energy","Json":"{}"}]})";
    EXPECT_EQ(PostJson("settings/configoverrideset", {{"BaselineId", "b1"}, {"Json", payload}})["Version"], 1);

    Json fresh = PostJson("settings/configoverrideget", {{"BaselineId", "b1"}, {"Version", 0}});
    EXPECT_EQ(fresh["Version"], 1);
    EXPECT_FALSE(fresh["NotModified"].get<bool>());
    // The payload was sent without a version; the server writes the one it gave into the stored
    // text.
    EXPECT_EQ(Json::parse(fresh["Json"].get<std::string>())["Version"], 1);
    EXPECT_TRUE(
        PostJson("settings/configoverrideget", {{"BaselineId", "b1"}, {"Version", 1}})["NotModified"].get<bool>());
    // Versions are counted per baseline: b1 stands at 1 while "other" is still at 0.
    EXPECT_EQ(PostJson("settings/configoverrideget", {{"BaselineId", "other"}, {"Version", 1}})["Version"], 0);
    EXPECT_EQ(Post("settings/configoverrideset", {{"BaselineId", "b1"}, {"Json", "[1]"}}).Status, 400);
    // The refused payload used up no version, so after 1 comes 2.
    EXPECT_EQ(PostJson("settings/configoverridelist", {{"BaselineId", "b1"}})["NextVersion"], 2);
}

TEST_F(SettingsTest, ServesTheServerListWithoutDeveloperServersUnlessAsked) {
    EXPECT_EQ(Send("servers", "", {.Method = "GET"}).BodyJson()["Servers"], Json::array());
    // Lab is marked Dev, so it shows only when the query asks for dev=true.
    PostJson("admin/servers", {{"Servers",
                                {{{"Name", "Main"}, {"MainUrl", "http://127.0.0.1:1"}, {"Enabled", true}},
                                 {{"Name", "Lab"}, {"Dev", true}}}}});
    Json servers = Send("servers", "", {.Method = "GET"}).BodyJson()["Servers"];
    ASSERT_EQ(servers.size(), 1u);
    EXPECT_EQ(servers[0]["Name"], "Main");
    EXPECT_EQ(Send("servers?dev=true", "", {.Method = "GET"}).BodyJson()["Servers"].size(), 2u);
    // The list answers GET only; a POST to the same path is treated as an unknown one.
    EXPECT_EQ(Post("servers", Json::object()).Status, 404);
}

}

}
