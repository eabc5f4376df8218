/*
 * Tests how a profile travels between the device and the server, with a loopback listener playing
 * the server. A save is stored in the preferences first and then uploaded with the version it
 * builds on. A conflict reply is settled by weighing the two copies, which ends in an upload over
 * the server's copy, a question to the player or a refusal. The login check weighs the copies in
 * the same way but takes a better one silently when the device has nothing of its own. Tests set
 * the listener's reply, run frames, then look at the requests, the preferences and the message
 * box.
 */
#include "engine/reflect/Json.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Base64.h"
#include "engine/storage/Gzip.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Label.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/profile/GameLoadingTransition.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PlayerProfileSaver.h"
#include "meta/profile/ProfileModel.h"
#include "meta/profile/ProfileTest.h"
#include "meta/profile/SaveAnalytics.h"
#include "meta/server_client/LoginAuth.h"
#include "meta/server_client/ServerConnectionConfig.h"
#include "platform/network/InternetReachability.h"
#include "presentation/localisation/Localization.h"
#include "presentation/widgets/SystemMessageUI.h"
#include "support/LoopbackListener.h"

#include <algorithm>
#include <chrono>

namespace game {
namespace {

// Content-Length is counted from the body, so any text can be passed, and "Connection: close"
// tells the client not to expect another reply on this connection.
std::string Ok(const std::string& body) {
    return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

/// A saved record of a player at that campaign level, written by a build of that save version.
std::string RecordAtLevel(int level, int saveVersion = 3) {
    const Ref<ProfileModel> record = New<ProfileModel>();
    const Ref<PlayerProfile> profile = New<PlayerProfile>("P", record, ProfileConfigs{});
    static_cast<MainChainComponent::Model&>(*profile->MainChain().SavedData()).Level = level;
    profile->Save();
    // Set after Save, so that the dumped record carries the requested version whatever Save left
    // in this field.
    record->SaveVersion = saveVersion;
    return record->ToJson().Dump();
}

/// The same, with that many purchases in the books.
std::string RecordWithPurchases(int level, int purchases) {
    Json record = Json::Parse(RecordAtLevel(level));
    Json books = Json::MakeArray();
    for (int index = 0; index < purchases; ++index) {
        // The ids run transaction0, transaction1 and so on, so that no two purchases in a record
        // share one. With zero purchases the list is present but empty.
        books.Append(Json::MakeObject(
            {{"Product", "gems_small"}, {"Id", "transaction" + std::to_string(index)}, {"Timestamp", 0}, {"Tier", 0}}));
    }
    Json model = record["Purchases"];
    model.Set("Purchases", books);
    record.Set("Purchases", model);
    return record.Dump();
}

/// The body of a request as it was sent, unpacked when it came compressed.
Json BodyOf(const engine::LoopbackListener::Request& request) {
    // The header is matched by its exact text, case and spacing included. A client that wrote it
    // otherwise would have its packed body parsed as JSON.
    if (request.Head.find("Content-Encoding: gzip") == std::string::npos) {
        return Json::Parse(request.Body);
    }
    return Json::Parse(Gzip::Decompress(request.Body, 1 << 24).value_or(""));
}

/// The reply of "auth/device" that logs this device in as player P with a session.
std::string LoginAsP() {
    std::string payload = Base64::Encode(R"({"sid":"s1","nameid":"P"})");
    // A token's payload is base64url without padding, so '+' and '/' give way to '-' and '_' and
    // the '=' signs are dropped.
    std::ranges::replace(payload, '+', '-');
    std::ranges::replace(payload, '/', '_');
    std::erase(payload, '=');
    const std::string token = "eyJhbGciOiJIUzI1NiJ9." + payload + ".signature";
    return Ok(Json::MakeObject({{"Token", token}, {"PlayerId", "P"}, {"RelinkFromPlayerId", ""}}).Dump());
}

/// The ownership check's answer: the server holds another copy, at that level.
std::string ServerHoldsLevel(int level) {
    // Data holds the record as a text within the reply, not as a nested object, so the client has
    // to parse twice: the reply, then the record.
    return Ok(Json::MakeObject({{"Success", true}, {"HasSave", true}, {"Version", 21}, {"Data", RecordAtLevel(level)}})
                  .Dump());
}

std::string Conflict(const std::string& serverRecord, int version) {
    // Status 1 is the conflict, where the accepting replies below have 0. The record is passed on
    // as it stands, which lets a test send one that cannot be parsed.
    Json reply = Json::MakeObject({{"Status", 1}, {"Version", version}, {"Data", serverRecord}});
    return Ok(reply.Dump());
}

// Player "P" at campaign level 5, current and with the cloud save enabled against the listener. A
// test that needs another start, such as a fresh or wiped device, undoes this with Deinit and a
// deleted key.
class CloudSaveTest : public ProfileTest {
protected:
    CloudSaveTest() {
        Localization::LoadAtOnce();
        AddContent("scenes/Loading.json", R"({ "Children": [] })");
        ServerConnectionConfig::OverrideServerUrl(Server.Address());
        IGetCurrentPlayer::SetPlayfabId("P");
        Local = New<PlayerProfile>("P", PlayerProfileSaver::Load("P"), ProfileConfigs{});
        // Level 5 is what the server's copies are weighed against: 3 is worse, 9 is better, and 5
        // leaves the purchases to decide.
        static_cast<MainChainComponent::Model&>(*Local->MainChain().SavedData()).Level = 5;
        Local->Load();
        IGetCurrentPlayer::SetProfile(Local);
        // Enabled last, once the server address, the player id and the current profile are all in
        // place.
        PlayerProfileSaver::EnableSaveToCloud("P", "header.payload.signature");
    }

    /// Runs frames, serving the listener, until the condition holds or twenty seconds pass.
    template <class Condition>
    void RunUntil(Condition done) {
        // The deadline is in real time because the sockets are, whatever time the frames simulate.
        // On a timeout the loop just ends without a failure, so callers must check the condition
        // again afterwards.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            RunFrames();
            Server.Poll();
        }
    }

    /// Saves with the cloud after the rate limit of the first seconds, and gives the outcome.
    std::optional<bool> SaveToCloud() {
        // Without this wait Save would report false at once and upload nothing. An empty result
        // means that no outcome came before RunUntil gave up.
        RunSeconds(PlayerProfileSaver::SaveProfileInterval);
        std::optional<bool> outcome;
        PlayerProfileSaver::Save(nullptr, false, [&](bool success) { outcome = success; });
        RunUntil([&] { return outcome.has_value(); });
        return outcome;
    }

    /// Answers the upload with a conflict over the server's record at version 12, then accepts the next upload with
    /// version 13: the local record must go up on top of version 12 and the save must end well.
    void ExpectUploadedOverVersion12(const std::string& serverRecord) {
        Server.Reply = Conflict(serverRecord, 12);
        std::optional<bool> outcome;
        RunSeconds(PlayerProfileSaver::SaveProfileInterval);
        PlayerProfileSaver::Save(nullptr, false, [&](bool success) { outcome = success; });
        // Requests are counted from the start of the test, so this helper must run before anything
        // else has uploaded; then Requests[1] is the first upload after the conflict. The
        // accepting reply is set only once that upload is seen.
        RunUntil([&] { return Server.Requests.size() >= 2; });
        Server.Reply = Ok(R"({ "Status": 0, "Version": 13 })");
        RunUntil([&] { return outcome.has_value(); });
        ASSERT_GE(Server.Requests.size(), 2u);
        EXPECT_EQ(BodyOf(Server.Requests[1])["Version"], Json(12));
        EXPECT_EQ(outcome, true);
        EXPECT_EQ(PlayerProfileSaver::GetCloudVersion(), 13);
    }

    engine::LoopbackListener Server;
    Ref<PlayerProfile> Local;
};

TEST_F(CloudSaveTest, NoUploadInTheFirstTenSecondsButTheLocalSaveIsMade) {
    RunSeconds(5);
    // Starts as true, so that false can only come from the callback, which must have run by the
    // time Save returns. Five of the ten seconds have passed, hence the 5.0s remaining in the log.
    bool saved = true;
    PlayerProfileSaver::Save(nullptr, false, [&](bool success) { saved = success; });
    EXPECT_FALSE(saved);
    EXPECT_TRUE(Preferences::HasKey("PlayerProfile_P"));
    EXPECT_TRUE(WasLogged("[SaveToCloud] Skipped: rate limit (5.0s remaining)"));
}

TEST_F(CloudSaveTest, AnAcceptedUploadKeepsTheServersNewVersion) {
    Server.Reply = Ok(R"({ "Status": 0, "Version": 8 })");
    EXPECT_EQ(SaveToCloud(), true);
    ASSERT_EQ(Server.Requests.size(), 1u);
    const Json body = BodyOf(Server.Requests[0]);
    // No upload has been accepted yet, so this one builds on version 0. The server's answer, 8,
    // must then be kept both in memory and in the preferences, where a later start can find it.
    EXPECT_EQ(body["Version"], Json(0));
    // The uploaded text must equal the local save character for character, not just hold the same
    // values.
    EXPECT_EQ(body["Data"].AsText(), Preferences::GetString("PlayerProfile_P"));
    EXPECT_GT(body["RequestId"].AsInteger(), 0);
    EXPECT_EQ(PlayerProfileSaver::GetCloudVersion(), 8);
    EXPECT_EQ(Preferences::GetInt("PlayerProfile_VersionP"), 8);
    EXPECT_EQ(Preferences::GetString("PlayerProfile_RequestIdP"), "");
}

TEST_F(CloudSaveTest, AServerCopyOfANewerBuildIsNeitherTakenNorOverwritten) {
    // Save version 4 is above the 3 of this build, so the higher level 9 must not count: the copy
    // is refused before any weighing could favour it.
    Server.Reply = Conflict(RecordAtLevel(9, 4), 12);
    EXPECT_EQ(SaveToCloud(), false);
    // Gives a wrongly sent second upload time to arrive; without this the count of one below would
    // prove little.
    RunSeconds(1);
    Server.Poll();
    EXPECT_EQ(Server.Requests.size(), 1u) << "the device's copy was posted over the newer one";
    EXPECT_FALSE(PlayerProfileSaver::IsSaveToCloudEnabled());
    // Keeping 12 would let a later upload pass as one built on the copy that was refused.
    EXPECT_NE(PlayerProfileSaver::GetCloudVersion(), 12);
    ASSERT_TRUE(SystemMessageUI::CurrentBox);
    EXPECT_EQ(SystemMessageUI::CurrentBox->CaptionText->GetText(), Localization::Get("profile.update_caption"));
    EXPECT_FALSE(GameLoadingTransition::IsActive());
}

TEST_F(CloudSaveTest, AWorseServerCopyIsUploadedOverOnTopOfItsVersion) {
    ExpectUploadedOverVersion12(RecordAtLevel(3));
}

TEST_F(CloudSaveTest, AtTheSameLevelTheCopyWithMorePurchasesIsBetter) {
    // Level and purchases are equal on both sides here, and a tie goes to the device's copy.
    ExpectUploadedOverVersion12(RecordWithPurchases(5, 0));

    // One purchase now tips the balance to the server. Version 14 is above the 13 kept from the
    // first half, as if another device had saved in between. The save stays without an outcome
    // while the player has not answered.
    Server.Reply = Conflict(RecordWithPurchases(5, 1), 14);
    std::optional<bool> outcome;
    RunSeconds(PlayerProfileSaver::SaveProfileInterval);
    PlayerProfileSaver::Save(nullptr, false, [&](bool success) { outcome = success; });
    RunUntil([&] { return static_cast<bool>(SystemMessageUI::CurrentBox); });
    ASSERT_TRUE(SystemMessageUI::CurrentBox) << "the server's copy with a purchase was not offered";
    EXPECT_EQ(SystemMessageUI::CurrentBox->CaptionText->GetText(), Localization::Get("profile_resolver_ui.caption"));
    EXPECT_FALSE(outcome.has_value());
}

TEST_F(CloudSaveTest, AnUnreadableServerCopyIsUploadedOverOnTopOfItsVersion) {
    // A text that does not parse cannot be weighed, so the device's copy wins, yet it still goes
    // up on the version the server named.
    ExpectUploadedOverVersion12("{ not a record");
}

TEST_F(CloudSaveTest, AConflictThatComesBackDuringAReloadEndsTheUploadAsFailed) {
    Server.Reply = Conflict(RecordAtLevel(3), 12);
    std::optional<bool> outcome;
    RunSeconds(PlayerProfileSaver::SaveProfileInterval);
    PlayerProfileSaver::Save(nullptr, false, [&](bool success) { outcome = success; });
    // Taken away after the upload has started but before a frame is run, so the conflict reply
    // finds no current profile.
    IGetCurrentPlayer::SetProfile(nullptr);
    RunUntil([&] { return outcome.has_value(); });
    EXPECT_EQ(outcome, false);
    EXPECT_EQ(Server.Requests.size(), 1u) << "the device's copy was posted with no profile to weigh it";
    EXPECT_NE(PlayerProfileSaver::GetCloudVersion(), 12);
}

TEST_F(CloudSaveTest, AtLoginAFreshDeviceTakesABetterServerCopyWithoutAsking) {
    // The constructor has already loaded a record into the saver. Dropping that state and the
    // stored key makes the next Load a start from scratch, the condition for taking the server's
    // copy without a question.
    PlayerProfileSaver::Deinit();
    Preferences::DeleteKey("PlayerProfile_P");
    IGetCurrentPlayer::SetProfile(New<PlayerProfile>("P", PlayerProfileSaver::Load("P"), ProfileConfigs{}));
    PlayerProfileSaver::EnableSaveToCloud("P", "header.payload.signature");
    const std::string server = RecordAtLevel(9);
    Server.Reply =
        Ok(Json::MakeObject({{"Success", true}, {"HasSave", true}, {"Version", 21}, {"Data", server}}).Dump());
    std::optional<bool> outcome;
    PlayerProfileSaver::CheckServerSaveOnLogin([&](bool success) { outcome = success; });
    RunUntil([&] { return outcome.has_value(); });
    EXPECT_EQ(outcome, true);
    EXPECT_TRUE(GameLoadingTransition::IsActive()) << "the game did not reload with the server's copy";
    // The 3 says that the stored text is of the current version, so it is read without migration.
    const Ref<ProfileModel> kept =
        PlayerProfileSaver::ReadSerializedProfile(Preferences::GetString("PlayerProfile_P"), 3);
    EXPECT_EQ(New<PlayerProfile>("P", kept, ProfileConfigs{})->MainChain().Level(), 9);
    EXPECT_EQ(Preferences::GetInt("PlayerProfile_VersionP"), 21);
}

/// A device whose preferences were wiped starts anew as "Local" while its login is on its way; the first battle and
/// the first grants save meanwhile. Those saves are the new start's own: the server's better copy comes back silently.
TEST_F(CloudSaveTest, AWipedDeviceTakesItsServerCopyWithoutAskingHoweverLateTheServerAnswers) {
    PlayerProfileSaver::Deinit();
    Preferences::DeleteKey("PlayerProfile_P");
    // Back to the offline id, since the constructor had made "P" the player; only the login reply
    // may bring "P" back.
    IGetCurrentPlayer::SetPlayfabId(IGetCurrentPlayer::LocalId);
    Server.Reply = LoginAsP();
    LoginAuth::Instance().Login();
    IGetCurrentPlayer::SetProfile(New<PlayerProfile>(
        IGetCurrentPlayer::LocalId, PlayerProfileSaver::Load(IGetCurrentPlayer::LocalId), ProfileConfigs{}));
    PlayerProfileSaver::Save(nullptr, true);
    // Normally the first save ends the state of having loaded from scratch. It must last through
    // this one, or the server's copy would later meet a device that seems to have progress of its
    // own.
    EXPECT_TRUE(PlayerProfileSaver::Instance().LoadedFromScratch()) << "a save while the login is on its way";

    // The login reply has to stay until the login request is in; only then may the answer of the
    // ownership check take its place.
    RunUntil([&] { return !Server.Requests.empty(); });
    Server.Reply = ServerHoldsLevel(9);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Frames run here without Server.Poll, unlike in RunUntil, so the ownership check is called
    // but gets no answer. The save below thus falls between the question and its answer.
    while (!WasLogged("[CheckServerSaveOnLogin] Calling CheckOwner") && std::chrono::steady_clock::now() < deadline) {
        RunFrames();
    }
    ASSERT_EQ(IGetCurrentPlayer::PlayfabId(), "P");
    PlayerProfileSaver::Save(nullptr, true);
    EXPECT_TRUE(PlayerProfileSaver::Instance().LoadedFromScratch()) << "a save while the ownership check runs";

    // Stops at either ending, so that a box shown by mistake fails the test at once and not after
    // twenty seconds.
    RunUntil([&] { return GameLoadingTransition::IsActive() || SystemMessageUI::CurrentBox; });
    EXPECT_FALSE(SystemMessageUI::CurrentBox) << "the player was asked";
    EXPECT_TRUE(GameLoadingTransition::IsActive()) << "the game did not reload with the server's copy";
    const Ref<ProfileModel> kept =
        PlayerProfileSaver::ReadSerializedProfile(Preferences::GetString("PlayerProfile_P"), 3);
    EXPECT_EQ(New<PlayerProfile>("P", kept, ProfileConfigs{})->MainChain().Level(), 9);
}

/// Once the login has failed, what the player does on the new start is this device's own progress: when the server
/// is back, its other copy is a real conflict, and the player chooses.
TEST_F(CloudSaveTest, AfterAFailedLoginTheNewStartIsTheDevicesOwnAndTheOwnershipCheckAsks) {
    PlayerProfileSaver::Deinit();
    Preferences::DeleteKey("PlayerProfile_P");
    // The network is out only while Login runs, which makes it fail. From then on a save is no
    // longer part of a start still waiting for its player, so it clears LoadedFromScratch.
    InternetReachability::SetNetworkReachable(false);
    LoginAuth::Instance().Login();
    InternetReachability::SetNetworkReachable(true);
    IGetCurrentPlayer::SetProfile(New<PlayerProfile>("P", PlayerProfileSaver::Load("P"), ProfileConfigs{}));
    PlayerProfileSaver::Save(nullptr, true);
    EXPECT_FALSE(PlayerProfileSaver::Instance().LoadedFromScratch());

    PlayerProfileSaver::EnableSaveToCloud("P", "header.payload.signature");
    Server.Reply = ServerHoldsLevel(9);
    PlayerProfileSaver::CheckServerSaveOnLogin([](bool) {});
    RunUntil([&] { return static_cast<bool>(SystemMessageUI::CurrentBox); });
    EXPECT_TRUE(SystemMessageUI::CurrentBox);
    EXPECT_FALSE(GameLoadingTransition::IsActive());
}

TEST_F(CloudSaveTest, AtLoginADeviceWithItsOwnRecordIsAsked) {
    // This save gives the device a record of its own; without it the server's copy could be taken
    // silently, as on a fresh device.
    PlayerProfileSaver::Save(nullptr, true);
    Server.Reply = Ok(
        Json::MakeObject({{"Success", true}, {"HasSave", true}, {"Version", 21}, {"Data", RecordAtLevel(9)}}).Dump());
    std::optional<bool> outcome;
    PlayerProfileSaver::CheckServerSaveOnLogin([&](bool success) { outcome = success; });
    RunUntil([&] { return static_cast<bool>(SystemMessageUI::CurrentBox); });
    ASSERT_TRUE(SystemMessageUI::CurrentBox);
    EXPECT_FALSE(outcome.has_value());
    // Declining keeps the device's copy and still counts as success. Version 21 is adopted, so
    // that the next upload builds on the copy the player turned down.
    SystemMessageUI::CurrentBox->NoClick();
    EXPECT_EQ(outcome, true);
    EXPECT_EQ(PlayerProfileSaver::GetCloudVersion(), 21);
    EXPECT_FALSE(GameLoadingTransition::IsActive());
}

TEST_F(CloudSaveTest, AtLoginANewerBuildsServerCopyIsRefused) {
    // The comma operator runs the save first and then yields the stored text, so "before" is the
    // record just written.
    const std::string before = (PlayerProfileSaver::Save(nullptr, true), Preferences::GetString("PlayerProfile_P"));
    Server.Reply =
        Ok(Json::MakeObject({{"Success", true}, {"HasSave", true}, {"Version", 21}, {"Data", RecordAtLevel(9, 5)}})
               .Dump());
    std::optional<bool> outcome;
    PlayerProfileSaver::CheckServerSaveOnLogin([&](bool success) { outcome = success; });
    RunUntil([&] { return outcome.has_value(); });
    EXPECT_EQ(outcome, false);
    EXPECT_EQ(Preferences::GetString("PlayerProfile_P"), before);
    EXPECT_FALSE(GameLoadingTransition::IsActive());
    EXPECT_FALSE(PlayerProfileSaver::IsSaveToCloudEnabled());
}

TEST_F(CloudSaveTest, TheSameSaveFailureIsSentOnceAMinuteWithItsRepeats) {
    // The result is the number of repeats held back since the last event sent, or nothing when
    // this one is held back too. The first gives 0, the next two are withheld, and after 61
    // seconds the fourth goes out with 2. Another error has a count of its own, hence the last 0.
    EXPECT_EQ(SaveAnalytics::SaveFailedTechEvent(SaveError::NetworkError, 1, "down"), 0);
    EXPECT_EQ(SaveAnalytics::SaveFailedTechEvent(SaveError::NetworkError, 1, "down"), std::nullopt);
    EXPECT_EQ(SaveAnalytics::SaveFailedTechEvent(SaveError::NetworkError, 1, "down"), std::nullopt);
    RunSeconds(61);
    EXPECT_EQ(SaveAnalytics::SaveFailedTechEvent(SaveError::NetworkError, 1, "down"), 2);
    EXPECT_EQ(SaveAnalytics::SaveFailedTechEvent(SaveError::NoToken, 1, {}), 0);
}

}
}
