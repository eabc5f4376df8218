/*
 * Tests the local half of saving: how a record is found, migrated, written and removed in the
 * preferences. Load picks the player's own record, else the offline one, else a new one, and notes
 * whether it started from scratch. Save takes the record it is given or the current profile's, and
 * refuses when a reload or a missing profile leaves it without one. Each player has separate keys
 * for the record, its save version, the cloud version and the last request id, and the saver keeps
 * its state between calls until Deinit.
 */
#include "engine/reflect/Json.h"
#include "engine/storage/Preferences.h"
#include "meta/profile/GameLoadingTransition.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PlayerProfileSaver.h"
#include "meta/profile/PrefsComponent.h"
#include "meta/profile/ProfileModel.h"
#include "meta/profile/ProfileTest.h"
#include "meta/profile/TimeComponent.h"

namespace game {
namespace {

using PlayerProfileSaverTest = ProfileTest;

/// The record of a profile whose preferences hold one integer.
std::string RecordWith(int saveVersion, int value) {
    const Ref<ProfileModel> record = New<ProfileModel>();
    record->SaveVersion = saveVersion;
    const Ref<PlayerProfile> profile = New<PlayerProfile>("P", record, ProfileConfigs{});
    profile->Prefs().SetInt("Kept", value);
    profile->Save();
    // Set again after Save, so that the dump shows the requested version whatever Save left in the
    // field.
    record->SaveVersion = saveVersion;
    return record->ToJson().Dump();
}

int KeptValue(const Ref<ProfileModel>& record) {
    // Reads the value through a new profile over the record, so it tests what the record holds and
    // not what a component still remembers.
    return New<PlayerProfile>("P", record, ProfileConfigs{})->Prefs().GetInt("Kept");
}

TEST_F(PlayerProfileSaverTest, AFirstStartGivesANewRecordUntilTheFirstSave) {
    const Ref<ProfileModel> record = PlayerProfileSaver::Load("P");
    EXPECT_EQ(record->SaveVersion, 3);
    // Loading alone stores nothing, so the mark stays up until a save succeeds.
    EXPECT_TRUE(PlayerProfileSaver::Instance().LoadedFromScratch());

    IGetCurrentPlayer::SetProfile(New<PlayerProfile>("P", record, ProfileConfigs{}));
    bool saved = false;
    PlayerProfileSaver::Save(nullptr, true, [&](bool success) { saved = success; });
    EXPECT_TRUE(saved);
    EXPECT_FALSE(PlayerProfileSaver::Instance().LoadedFromScratch());
    EXPECT_EQ(Preferences::GetInt("PlayerProfile_SaveVersionP"), 3);
    EXPECT_EQ(Json::Parse(Preferences::GetString("PlayerProfile_P"))["SaveVersion"], Json(3));
}

TEST_F(PlayerProfileSaverTest, APlayerWithoutARecordContinuesTheOfflineOne) {
    Preferences::SetString("PlayerProfile_Local", RecordWith(3, 7));
    Preferences::SetInt("PlayerProfile_VersionP", 12);
    // A decoy: the offline record is taken over but its cloud version is not, so 12 must come back
    // and not 99.
    Preferences::SetInt("PlayerProfile_VersionLocal", 99);
    EXPECT_EQ(KeptValue(PlayerProfileSaver::Load("P")), 7);
    EXPECT_EQ(PlayerProfileSaver::Instance().PlayerId(), "P");
    EXPECT_EQ(PlayerProfileSaver::GetCloudVersion(), 12);
    EXPECT_FALSE(PlayerProfileSaver::Instance().LoadedFromScratch());
}

TEST_F(PlayerProfileSaverTest, TheStoredVersionDecidesWhetherARecordIsMigrated) {
    // A version-2 record as it was stored: no gold-safe mark in its preferences yet.
    const std::string old = R"({ "SaveVersion": 2, "Preference": { "IntKey": ["Kept"], "IntValue": [5] } })";
    // The second argument, not the version inside the text, decides. With 0 the record is migrated
    // and gains the mark; with 3 the same text is read as it is, still says 2, and the missing
    // mark reads as 0.
    const Ref<ProfileModel> migrated = PlayerProfileSaver::ReadSerializedProfile(old, 0);
    EXPECT_EQ(migrated->SaveVersion, 3);
    EXPECT_EQ(New<PlayerProfile>("P", migrated, ProfileConfigs{})->Prefs().GetInt("ChestFirstRewards_GachaGoldSafe"),
              1);

    const Ref<ProfileModel> asIs = PlayerProfileSaver::ReadSerializedProfile(old, 3);
    EXPECT_EQ(asIs->SaveVersion, 2);
    EXPECT_EQ(New<PlayerProfile>("P", asIs, ProfileConfigs{})->Prefs().GetInt("ChestFirstRewards_GachaGoldSafe"), 0);
}

TEST_F(PlayerProfileSaverTest, TheLastRequestIdIsTakenOnlyWhenWellFormed) {
    struct Case {
        const char* Text;
        bool IsTaken;
    };
    // The form is two numbers parted by one colon, and the second matches the stored cloud version
    // 3. A missing part, a first part that is no number or a third part all leave the id at 0.
    for (const Case& stored : {Case{"17:3", true}, Case{"17", false}, Case{"x:3", false}, Case{"17:3:1", false}}) {
        Preferences::SetString("PlayerProfile_RequestIdP", stored.Text);
        Preferences::SetInt("PlayerProfile_VersionP", 3);
        // The saver holds its state between rounds; without this, an id taken in one round could
        // show up in the next.
        PlayerProfileSaver::Deinit();
        PlayerProfileSaver::Load("P");
        PlayerProfileSaver::EnableSaveToCloud("P", "token");
        EXPECT_EQ(PlayerProfileSaver::Instance().LastSaveRequestId(), stored.IsTaken ? 17 : 0) << stored.Text;
    }
}

TEST_F(PlayerProfileSaverTest, ASaveDuringAReloadWritesOnlyARecordItIsGiven) {
    IGetCurrentPlayer::SetProfile(New<PlayerProfile>("P", PlayerProfileSaver::Load("P"), ProfileConfigs{}));
    GameLoadingTransition::Begin("test");
    bool saved = true;
    // Null means the current profile, which a reload may be about to replace, so nothing is
    // written. The same record passed explicitly is written, reload or not.
    PlayerProfileSaver::Save(nullptr, true, [&](bool success) { saved = success; });
    EXPECT_FALSE(saved);
    EXPECT_FALSE(Preferences::HasKey("PlayerProfile_P"));

    PlayerProfileSaver::Save(&IGetCurrentPlayer::Profile()->Data(), true, [&](bool success) { saved = success; });
    EXPECT_TRUE(saved);
    EXPECT_TRUE(Preferences::HasKey("PlayerProfile_P"));
}

TEST_F(PlayerProfileSaverTest, ASaveWithoutAProfileFails) {
    bool saved = true;
    PlayerProfileSaver::Save(nullptr, false, [&](bool success) { saved = success; });
    EXPECT_FALSE(saved);
    // The refusal must come before any key is touched, so not even a version is left behind.
    EXPECT_TRUE(Preferences::Keys().empty());
}

TEST_F(PlayerProfileSaverTest, ResettingAPlayerRemovesExactlyItsFourKeys) {
    // Player "Q" gets the same four keys, to show that the removal does not reach beyond "P".
    for (const char* player : {"P", "Q"}) {
        Preferences::SetString(PlayerProfileSaver::GetPlayerProfileKey(player), "{}");
        Preferences::SetInt(PlayerProfileSaver::GetPlayerProfileSaveVersionKey(player), 3);
        Preferences::SetInt(PlayerProfileSaver::GetCloudVersionKey(player), 4);
        Preferences::SetString(PlayerProfileSaver::GetRequestIdKey(player), "1:4");
    }
    Preferences::SetString(PlayerProfileSaver::LastPlayerProfileIdKey, "P");
    PlayerProfileSaver::ResetPlayerProfile("P");
    // The id of the last player stays, although it names the player just reset.
    EXPECT_EQ(Preferences::Keys(),
              (std::vector<std::string>{"LastPlayerProfileId", "PlayerProfile_Q", "PlayerProfile_RequestIdQ",
                                        "PlayerProfile_SaveVersionQ", "PlayerProfile_VersionQ"}));
}

TEST_F(PlayerProfileSaverTest, ARecordThatCannotBeReadIsKeptAsideAndANewGameBegins) {
    // In turn: a text cut short, a field with a value of the wrong type, a version 1 record that
    // cannot be migrated, and a list in place of an object. Each must end in a new record.
    for (const char* damaged :
         {"{ \"SaveVersion\": 3, \"Time\": ", R"({ "SaveVersion": 3, "Time": { "AcitveDay": "x" } })",
          R"({ "SaveVersion": 1 })", "[]"}) {
        PlayerProfileSaver::Deinit();
        Preferences::SetString("PlayerProfile_P", damaged);
        const Ref<ProfileModel> record = PlayerProfileSaver::Load("P");
        EXPECT_EQ(record->SaveVersion, 3) << damaged;
        EXPECT_TRUE(PlayerProfileSaver::Instance().LoadedFromScratch());
        EXPECT_TRUE(PlayerProfileSaver::Instance().HasDamagedRecord());
        // The backup holds the text exactly as it was stored, so nothing of the old game is lost
        // when the next save writes the new one.
        EXPECT_EQ(Preferences::GetString(PlayerProfileSaver::GetBackupKey("P")), damaged);
    }
}

}
}
