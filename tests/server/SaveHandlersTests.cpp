/*
 * Drives the save endpoints of a running server over HTTP as one logged-in player. A save names
 * the version it was based on and a request id; the server accepts it as the next version,
 * recognises it as a repeat, or answers Status 1 with its own copy. The tests follow that record
 * through a restart, an ownership check, a deletion and changes made through the admin calls.
 * Every test starts with a new server folder and a new login, so nothing carries over between
 * them.
 */
#include "ServerFixture.h"

namespace server {

namespace {

class SaveTest : public ServerFixture {
protected:
    Json Save(int version, const std::string& data, long long requestId) {
        return PostJson("save/save", {{"Version", version}, {"Data", data}, {"RequestId", requestId}}, _player.Token);
    }

    // The base constructor has started the server before this member is initialised, so the login
    // has something to talk to.
    Player _player = Login("saver");
};

TEST_F(SaveTest, AVersionGrowsByOneOnTheVersionItWasBasedOn) {
    Json first = Save(0, R"({"Level":1})", 11);
    EXPECT_EQ(first["Status"], 0);
    EXPECT_EQ(first["Version"], 1);
    EXPECT_EQ(Save(1, R"({"Level":2})", 12)["Version"], 2);

    // Based on version 1 while the server holds 2, under an id it has not stored. The save is
    // refused and the reply carries the stored copy; the load below shows that Level 9 was not
    // kept.
    Json stale = Save(1, R"({"Level":9})", 13);
    EXPECT_EQ(stale["Status"], 1);
    EXPECT_EQ(stale["Version"], 2);
    EXPECT_EQ(stale["Data"], R"({"Level":2})");

    // Repeats request 12, as a client does when the reply got lost. Base version 1 is behind the
    // stored 2, but the id is that of the stored save, so the answer is success with version 2 and
    // no version 3 is made.
    Json repeated = Save(1, R"({"Level":2})", 12);
    EXPECT_EQ(repeated["Status"], 0);
    EXPECT_EQ(repeated["Version"], 2);
    Json loaded = PostJson("save/load", Json(), _player.Token);
    EXPECT_TRUE(loaded["Found"].get<bool>());
    EXPECT_EQ(loaded["Version"], 2);
    EXPECT_EQ(loaded["Data"], R"({"Level":2})");
}

TEST_F(SaveTest, AnIdOfTheStoredSaveOnANewerVersionIsANewSaveNotARetry) {
    Save(0, R"({"Level":1})", 21);
    // A retry of the first save would still be based on version 0. This one is based on 1, the
    // stored version, so it becomes version 2; going by the id alone would lose Level 2.
    Json again = Save(1, R"({"Level":2})", 21);
    EXPECT_EQ(again["Status"], 0);
    EXPECT_EQ(again["Version"], 2);
    Json loaded = PostJson("save/load", Json(), _player.Token);
    EXPECT_EQ(loaded["Data"], R"({"Level":2})");
}

TEST_F(SaveTest, TakesAGzippedRecordAndKeepsItAcrossARestart) {
    std::string record = Json{{"Blob", std::string(50 * 1024, 'q')}}.dump();
    Json body = {{"Version", 0}, {"Data", record}, {"RequestId", 1}};
    TestReply reply = Send("save/save", body.dump(), {.Token = _player.Token, .Gzip = true});
    ASSERT_EQ(reply.Status, 200) << reply.Body;
    EXPECT_EQ(reply.BodyJson()["Version"], 1);
    // The new server knows only what lies in the folder, so the record below must have been stored
    // on disk.
    Restart();
    Json loaded = PostJson("save/load", Json(), _player.Token);
    EXPECT_EQ(loaded["Data"], record);
    EXPECT_EQ(loaded["Version"], 1);
}

TEST_F(SaveTest, CheckOwnerSendsTheServersCopyOnlyWhenTheHistoriesDiverge) {
    Json none = PostJson("save/checkOwner", {{"Version", 0}, {"RequestId", 0}}, _player.Token);
    EXPECT_TRUE(none["Success"].get<bool>());
    EXPECT_FALSE(none["HasSave"].get<bool>());
    Save(0, R"({"Level":5})", 21);

    struct Case {
        int Version;
        long long RequestId;
        bool Diverges;
    };
    // The stored save is version 1 from request 21. {1, 0} matches by version and {0, 21} by
    // request id, as when the client never saw its reply; {0, 0} and {3, 99} match neither, so
    // only these two get the data.
    for (const Case& check : {Case{1, 0, false}, Case{0, 21, false}, Case{0, 0, true}, Case{3, 99, true}}) {
        Json reply =
            PostJson("save/checkOwner", {{"Version", check.Version}, {"RequestId", check.RequestId}}, _player.Token);
        EXPECT_TRUE(reply["HasSave"].get<bool>());
        EXPECT_EQ(reply["Version"], 1);
        EXPECT_EQ(reply["Data"], check.Diverges ? R"({"Level":5})" : "") << check.Version << " " << check.RequestId;
    }
}

TEST_F(SaveTest, DeletesTheSaveAndItsSnapshots) {
    Save(0, R"({"Level":1})", 1);
    // Equal snapshots are not merged: each one is stored, as the count of 2 after the deletion
    // shows.
    for (int count = 0; count < 2; ++count) {
        Json snapshot = PostJson("save/makesnapshot", {{"Version", 0}, {"Data", R"({"Level":1})"}}, _player.Token);
        EXPECT_TRUE(snapshot["Success"].get<bool>());
        EXPECT_EQ(snapshot["Version"], 1);
    }
    Json deleted = PostJson("save/delete", Json(), _player.Token);
    EXPECT_TRUE(deleted["Success"].get<bool>());
    EXPECT_TRUE(deleted["DeletedSave"].get<bool>());
    EXPECT_EQ(deleted["DeletedSnapshots"], 2);
    EXPECT_FALSE(PostJson("save/load", Json(), _player.Token)["Found"].get<bool>());
    // With no save left there is nothing to conflict with, so a client still at version 4 goes on
    // to 5 instead of being refused or put back to 1.
    EXPECT_EQ(Save(4, R"({"Level":1})", 2)["Version"], 5);
}

TEST_F(SaveTest, DeliversMailAndChangesInTheServersCopyUntilTheGameSavesOnTopOfIt) {
    Save(0, R"({"Level":3})", 1);
    PostJson("admin/mail", {{"PlayerId", _player.Id}, {"Mail", {{"Header", "Welcome"}, {"Text", "Hello"}}}});
    PostJson("admin/change", {{"PlayerId", _player.Id},
                              {"Id", "Resources"},
                              {"Data", R"({"Resources":[{"Id":"Gold","Amount":100}],"Source":"Gift"})"}});

    // By now the mail and the change together have moved the version from 1 to 2, so a save based
    // on 1 is refused and the client is handed the copy that holds both.
    Json offered = Save(1, R"({"Level":4})", 2);
    ASSERT_EQ(offered["Status"], 1);
    EXPECT_EQ(offered["Version"], 2);
    Json record = Json::parse(offered["Data"].get<std::string>());
    EXPECT_EQ(record["Level"], 3);
    ASSERT_EQ(record["FromCloud"]["Mails"].size(), 1u);
    EXPECT_EQ(record["FromCloud"]["Mails"][0]["Header"], "Welcome");
    long long mailStamp = record["FromCloud"]["Mails"][0]["Id"];
    long long changeStamp = record["FromCloud"]["Changes"][0]["Timestamp"];
    EXPECT_GT(changeStamp, mailStamp);
    EXPECT_EQ(record["FromCloud"]["Changes"][0]["Id"], "Resources");

    // The refused save did not leave its id behind: neither version 1 nor request 2 matches, so a
    // client that missed the first offer is sent the mail again.
    Json missed = PostJson("save/checkOwner", {{"Version", 1}, {"RequestId", 2}}, _player.Token);
    EXPECT_NE(missed["Data"].get<std::string>().find("Welcome"), std::string::npos);

    // Based on the offered version, so it is accepted and replaces the copy with the mail in it.
    // The check that follows finds the histories equal and sends no data.
    Json accepted = Save(missed["Version"], R"({"Level":4})", 3);
    EXPECT_EQ(accepted["Status"], 0);
    Json later = PostJson("save/checkOwner", {{"Version", accepted["Version"]}, {"RequestId", 3}}, _player.Token);
    EXPECT_EQ(later["Data"], "");
}

}

}
