/*
 * Checks how server choice, regional proxies, offers and maintenance state react to server lists,
 * regions and reply headers. The fixture's helpers build server entries and feed headers to
 * ServerEnvelope as if a reply had arrived; the effects are then read back from ServerRegistry,
 * MaintenanceHandler, ShardSeasons and the preferences. That state is reached through static
 * calls, so the steps inside a test build on each other and their order matters. Version
 * comparison and the byte order mark of configuration files are checked on their own.
 */
#include "engine/storage/Preferences.h"
#include "engine/ui/Label.h"
#include "meta/analytics_fixture/RecordedAnalytics.h"
#include "meta/server_client/MaintenanceHandler.h"
#include "meta/server_client/ServerConfigFile.h"
#include "meta/server_client/ServerEnvelope.h"
#include "meta/server_client/ServerHttpRequests.h"
#include "meta/server_client/ServerRegistry.h"
#include "meta/server_client/ShardSeasons.h"
#include "meta/server_client/VersionResponse.h"
#include "platform/network/InternetReachability.h"
#include "presentation/localisation/Localization.h"
#include "presentation/widgets/SystemMessageUI.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <fstream>
#include <map>
#include <sstream>

namespace game {
namespace {

ServerRegistry::GameServerData ServerNamed(std::string name, std::string region = {}, std::string createdAt = {}) {
    ServerRegistry::GameServerData server;
    server.Name = std::move(name);
    server.MainUrl = "https://" + server.Name + ".example";
    server.SaveUrl = server.MainUrl;
    server.Region = std::move(region);
    server.CreatedAt = std::move(createdAt);
    return server;
}

class ServerRegistryTest : public EngineTest {
protected:
    ServerRegistryTest() { Localization::LoadAtOnce(); }

    static std::vector<std::string> Names(const std::vector<ServerRegistry::GameServerData>& servers) {
        std::vector<std::string> names;
        for (const auto& server : servers) {
            names.push_back(server.Name);
        }
        return names;
    }

    /// Feeds one reply's headers to the envelope.
    static void Envelope(std::map<std::string, std::string> headers) {
        // An absent header yields nullopt, which differs from a header that is present but empty.
        // The look-up is exact, so a test must spell the names just as the envelope asks for them.
        ServerEnvelope::Process([headers](std::string_view name) -> std::optional<std::string> {
            const auto found = headers.find(std::string(name));
            return found == headers.end() ? std::nullopt : std::optional(found->second);
        });
    }
};

// "ru" matches both "ru" and "RU", so case is ignored and the later entry, Ru2, wins. Before a
// region is applied the active server is Production, although the applied list does not hold it.
TEST_F(ServerRegistryTest, TheRegionChoosesTheLastMatchingServerUntilOneIsPinned) {
    ServerRegistry::ApplyServers({ServerNamed("Ru1", "ru"), ServerNamed("Ru2", "RU")});
    EXPECT_EQ(ServerRegistry::ActiveServer().Name, "Production");
    ServerRegistry::ApplyRegion("ru");
    EXPECT_EQ(ServerRegistry::ActiveServer().Name, "Ru2");
    // A choice made by region is not stored as a pin. Only PinActiveServer fixes it, after which
    // the region "de" no longer moves it.
    EXPECT_TRUE(ServerRegistry::PinnedServer().empty());
    ServerRegistry::PinActiveServer();
    ServerRegistry::ApplyRegion("de");
    EXPECT_EQ(ServerRegistry::ActiveServer().Name, "Ru2");
}

TEST_F(ServerRegistryTest, ARegionalProxyRoutesTheActiveServerAndEachChangeIsReportedOnce) {
    const Handle<RecordedAnalytics> analytics = RecordedAnalytics::Start();
    ServerRegistry::GameServerData server = ServerNamed("Ru1", "ru");
    server.RegionalProxies = {{.Name = "ru",
                               .MainUrl = "https://ru-main.example",
                               .SaveUrl = "https://ru-save.example",
                               .AmplitudeUrl = "https://ru-stats.example"}};
    ServerRegistry::ApplyServers({server});
    // The server is chosen by name here, so the region changes below alter only the route to it,
    // not the server.
    ServerRegistry::SetActiveServer("Ru1");
    int hostChanges = 0;
    ServerRegistry::AmplitudeHostChanged().Add([&hostChanges] { ++hostChanges; });

    ServerRegistry::ApplyRegion("ru");
    // The same client is asked again after the next region change and gives the new host, so hosts
    // are not fixed when the client is made.
    const Ref<ServerHttpRequests> client = New<ServerHttpRequests>();
    EXPECT_EQ(client->GetHost(false), "https://ru-main.example");
    EXPECT_EQ(client->GetHost(true), "https://ru-save.example");
    EXPECT_EQ(ServerRegistry::SignalUrl(), "https://ru-main.example/hub");
    EXPECT_EQ(ServerRegistry::SignalTargetServer(), "Ru1");
    EXPECT_FALSE(ServerRegistry::SwitchToRegionalProxy("ru", true)) << "already in use";

    // No proxy is named "de", so traffic returns to the server's own address and the signal
    // connection needs no target server any more.
    ServerRegistry::ApplyRegion("de");
    EXPECT_EQ(client->GetHost(false), "https://Ru1.example");
    EXPECT_FALSE(ServerRegistry::SignalTargetServer().has_value());
    EXPECT_FALSE(ServerRegistry::RemoveRegionalProxy()) << "no proxy in use";

    // Two changes count: to "ru" and back. The refused switch and the refused removal above add
    // neither a notification nor an event.
    EXPECT_EQ(hostChanges, 2);
    const std::vector<engine::Json> sent = analytics->Sent("RegionalServerSwitch");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]["Name"].AsText(), "ru");
    EXPECT_EQ(sent[0]["Amplitude"].AsText(), "https://ru-stats.example");
    // "global" is the name reported for having no proxy.
    EXPECT_EQ(sent[1]["Name"].AsText(), "global");
    EXPECT_EQ(sent[1]["PreviousName"].AsText(), "ru");
    for (const engine::Json& event : sent) {
        EXPECT_NE(event.Find("Language"), nullptr) << event.Dump();
        EXPECT_NE(event.Find("SystemRegion"), nullptr) << event.Dump();
    }
}

TEST_F(ServerRegistryTest, AnUnknownPinFallsBackToTheAssetsFirstServerWithOneReport) {
    ServerRegistry::SetActiveServer("Gone");
    EXPECT_EQ(ServerRegistry::ActiveServer().Name, "Production");
    // Asked twice on purpose: the first TakeError below consumes one report, and the second finds
    // nothing left, so the repeated look-up did not report again.
    EXPECT_EQ(ServerRegistry::ActiveServer().Name, "Production");
    EXPECT_TRUE(TakeError("Server 'Gone' not found in registry or asset, falling back to 'Production'"));
    EXPECT_FALSE(TakeError("Server 'Gone'"));
}

TEST_F(ServerRegistryTest, NewServersAreOfferedOnlyAfterTheFirstMergeOrWhenFlagged) {
    ServerRegistry::GameServerData flagged = ServerNamed("Fresh");
    flagged.IsNew = true;
    // In this first merge every server is unknown, so being unknown is no reason for an offer;
    // only the flagged "Fresh" becomes one.
    ServerRegistry::ApplyServers({ServerNamed("Old"), flagged});
    EXPECT_EQ(ServerRegistry::Data().NewServer, "Fresh");

    // "Fresh" is missing now, so its offer lapses. Of the three newcomers "Late" wins with the
    // newest creation time, June against January; "Other" has a region but no time.
    ServerRegistry::ApplyServers({ServerNamed("Old"), ServerNamed("Early", "", "2026-01-01T00:00:00Z"),
                                  ServerNamed("Late", "", "2026-06-01T00:00:00Z"), ServerNamed("Other", "de")});
    EXPECT_EQ(ServerRegistry::Data().NewServer, "Late") << "the offer that is withdrawn from the list goes";

    ServerRegistry::ApplyServers({ServerNamed("Old")});
    EXPECT_FALSE(ServerRegistry::HasOffer());
    // Servers that left the list stay known, in the order they were first seen, with Production at
    // the end. Only the offer depends on the latest list.
    EXPECT_THAT(Names(ServerRegistry::GetServers()),
                testing::ElementsAre("Old", "Fresh", "Early", "Late", "Other", "Production"));
}

TEST_F(ServerRegistryTest, TheStateSurvivesARestartAndAnUnreadableOneStartsOver) {
    const std::string file = TemporaryFolder() + "/preferences";
    engine::Preferences::Open(file);
    ServerRegistry::SetAccount("Old", LookupAccount{.PlayerId = "p9", .Level = 12});
    Restart();
    // The file has to be opened again after each restart before the registry is asked, as the
    // registry's state is kept in these preferences.
    engine::Preferences::Open(file);
    ASSERT_NE(ServerRegistry::GetAccount("Old"), nullptr);
    EXPECT_EQ(ServerRegistry::GetAccount("Old")->Account.Level, 12);

    engine::Preferences::SetString(ServerRegistry::Key, "{not json");
    // Puts the broken text into the file before the restart, so that the registry meets it on its
    // next load. The outcome is an empty account list and the default server, not a failure.
    engine::Preferences::Flush();
    Restart();
    engine::Preferences::Open(file);
    EXPECT_TRUE(ServerRegistry::GetAccounts().empty());
    EXPECT_EQ(ServerRegistry::ActiveServer().Name, "Production");
    engine::Preferences::Close();
}

TEST_F(ServerRegistryTest, TheEnvelopeIsReadOnlyWithAServerTime) {
    // Without X-Env-T the other headers are ignored, the kill token included.
    Envelope({{"X-Env-D", "Pvp"}, {"X-Env-K", "kill-1"}});
    EXPECT_FALSE(MaintenanceHandler::IsFeatureDisabled("Pvp"));
    EXPECT_FALSE(MaintenanceHandler::Instance().UnderMaintenance());

    // A time of "0" is enough: the header has to be there, but need not hold a real time. The
    // empty entry between the commas is dropped, and the features are stored in sorted order, one
    // per line.
    Envelope({{"X-Env-T", "0"}, {"X-Env-D", "Pvp,,Clans"}, {"X-Env-SS", "12,3"}});
    EXPECT_TRUE(MaintenanceHandler::IsFeatureDisabled("Clans"));
    EXPECT_EQ(engine::Preferences::GetString(MaintenanceHandler::DisabledFeaturesKey), "Clans\nPvp");
    EXPECT_EQ(ShardSeasons::ClanFirst(), 12);
    EXPECT_EQ(ShardSeasons::ClanShift(), -13);
    EXPECT_EQ(ShardSeasons::PlayerShift(), -3);
    // Too many numbers, a blank second one, a non-number and an empty text are each refused as a
    // whole. If "1,2,3" were half applied, ClanFirst would be 1 instead of the earlier 12.
    for (const char* invalid : {"1,2,3", "1, ", "a,2", ""}) {
        ShardSeasons::Apply(invalid);
        EXPECT_EQ(ShardSeasons::ClanFirst(), 12) << invalid;
    }
}

TEST_F(ServerRegistryTest, AMaintenanceMessageHoldsAndAKillTokenActsOnce) {
    // The message arrives percent-encoded and is stored decoded. The next envelope has a time but
    // no message, and that alone ends the maintenance.
    Envelope({{"X-Env-T", "1800000000"}, {"X-Env-M", "Back%20soon"}});
    EXPECT_TRUE(MaintenanceHandler::Instance().UnderMaintenance());
    EXPECT_EQ(engine::Preferences::GetString(MaintenanceHandler::MaintenanceMessageKey), "Back soon");
    Envelope({{"X-Env-T", "1800000000"}});
    EXPECT_FALSE(MaintenanceHandler::Instance().UnderMaintenance());

    Envelope({{"X-Env-T", "1800000000"}, {"X-Env-K", "kill-1"}, {"X-Env-KH", "true"}});
    EXPECT_TRUE(MaintenanceHandler::Instance().UnderMaintenance()) << "only \"1\" is a hard kill";
    EXPECT_EQ(engine::Preferences::GetString(MaintenanceHandler::ExecutedKillTokenKey), "kill-1");
    // Lifted by hand so that the repeated token has something to prove: had "kill-1" acted again,
    // maintenance would be back on.
    MaintenanceHandler::Instance().SetUnderMaintenance(false);
    Envelope({{"X-Env-T", "1800000000"}, {"X-Env-K", "kill-1"}});
    EXPECT_FALSE(MaintenanceHandler::Instance().UnderMaintenance());
}

TEST_F(ServerRegistryTest, OfflineTheVersionCheckShowsTheLastKnownMaintenanceAgain) {
    engine::Preferences::SetString(MaintenanceHandler::MaintenanceMessageKey, "Back soon");
    InternetReachability::SetNetworkReachable(false);
    bool completed = false;
    // No frames are run before the checks, so offline the callback must come before Check returns.
    // The message shown is the one stored in the preferences above.
    MaintenanceHandler::Instance().Check([&] { completed = true; });
    EXPECT_TRUE(completed);
    EXPECT_TRUE(MaintenanceHandler::Instance().UnderMaintenance());
    ASSERT_TRUE(MaintenanceHandler::Instance().ActiveMessage());
    EXPECT_EQ(MaintenanceHandler::Instance().ActiveMessage()->MessageText->GetText(), "Back soon");
}

TEST_F(ServerRegistryTest, VersionsCompareByTheirNumbers) {
    // As text "1.10.0" would sort before "1.9.5"; by numbers 10 is more than 9. A version that
    // cannot be read, such as "soon", never makes the client count as lower.
    EXPECT_TRUE(MaintenanceHandler::IsVersionLower("1.9.5", "1.10.0"));
    EXPECT_FALSE(MaintenanceHandler::IsVersionLower("1.10.0", "1.9.5"));
    EXPECT_FALSE(MaintenanceHandler::IsVersionLower("1.9.5", "soon"));
    EXPECT_FALSE(MaintenanceHandler::RequiresClientUpdate(""));
    // Both results fit major * 1000 + minor * 10 + patch: 1000 + 230 + 4 is 1234, and 2000 + 10
    // with no patch is 2010.
    EXPECT_EQ(ServerHttpRequests::GetAppVersionInt("1.23.4"), 1234);
    EXPECT_EQ(ServerHttpRequests::GetAppVersionInt("2.1"), 2010);
}

TEST_F(ServerRegistryTest, AServerConfigurationFileKeepsTheByteOrderMarkItHad) {
    const std::string folder = TemporaryFolder();
    const std::string marked = folder + "/marked.json";
    const std::string fresh = folder + "/fresh.json";
    // The temporary stream closes at the end of the statement, so the three mark bytes are on disk
    // before Write looks at the old file.
    std::ofstream(marked, std::ios::binary) << "\xEF\xBB\xBF{}";
    ServerConfigFile::Write(marked, engine::Json::MakeObject({{"Season", 3}}));
    ServerConfigFile::Write(fresh, std::string("{}"));
    EXPECT_TRUE(ServerConfigFile::HasBom(marked));
    EXPECT_FALSE(ServerConfigFile::HasBom(fresh));
    EXPECT_FALSE(ServerConfigFile::HasBom(folder + "/missing.json"));
    std::stringstream text;
    // Binary mode keeps the bytes as they are, so the comparison covers the mark, the indentation
    // and the missing final newline.
    text << std::ifstream(marked, std::ios::binary).rdbuf();
    EXPECT_EQ(text.str(), "\xEF\xBB\xBF{\n  \"Season\": 3\n}");
}

}
}
