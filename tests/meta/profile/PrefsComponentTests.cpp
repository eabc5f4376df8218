/*
 * Tests the preferences kept inside a player's record: typed values by key, suspect tags and the
 * e-mail address. Values are set through the component, saved by the profile as parallel lists of
 * keys and values, and read back by building another profile from that JSON. The address also
 * touches the device's own preferences and shows a message box when it is refused.
 */
#include "engine/reflect/Json.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Label.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PrefsComponent.h"
#include "meta/profile/ProfileModel.h"
#include "meta/profile/ProfileTest.h"
#include "presentation/localisation/Localization.h"
#include "presentation/widgets/SystemMessageUI.h"

namespace game {
namespace {

class PrefsComponentTest : public ProfileTest {
protected:
    Ref<PlayerProfile> ProfileOf(std::string_view recordJson) {
        return New<PlayerProfile>("P", ProfileModel::FromJson(Json::Parse(recordJson)), ProfileConfigs{});
    }

    // Declared before Prefs because members are initialised in this order and the reference is
    // taken from this profile.
    Ref<PlayerProfile> Profile = New<PlayerProfile>("P", New<ProfileModel>(), ProfileConfigs{});
    PrefsComponent& Prefs = Profile->Prefs();
};

TEST_F(PrefsComponentTest, TheSavedListsGiveTheValuesUpToTheShorterAndTheLaterDuplicateWins) {
    // The third key "a" has no third value, so it is dropped and "a" stays 1. Both "s" entries
    // have a value, so the second one wins.
    const Ref<PlayerProfile> profile =
        ProfileOf(R"({ "Preference": { "IntKey": ["a", "b", "a"], "IntValue": [1, 2], "StringKey": ["s", "s"],
                                        "StringValue": ["first", "second"] } })");
    PrefsComponent& prefs = profile->Prefs();
    EXPECT_EQ(prefs.GetInt("a"), 1);
    EXPECT_EQ(prefs.GetInt("b"), 2);
    EXPECT_EQ(prefs.GetString("s"), "second");
    EXPECT_EQ(prefs.GetFloats("missing", 0.5f), 0.5f);
}

TEST_F(PrefsComponentTest, ValuesGoBackIntoTheListsInTheOrderTheyWereSet) {
    Prefs.SetInt("z", 1);
    Prefs.SetInt("a", 2);
    // Setting "z" again changes its value but not its place, so the lists read z, a and 3, 2.
    Prefs.SetInt("z", 3);
    Prefs.SetFloat("f", 0.25f);
    Prefs.SetString("name", "Dusty");
    const Json saved = Profile->Save().ToJson()["Preference"];
    EXPECT_EQ(saved["IntKey"], Json::MakeArray({"z", "a"}));
    EXPECT_EQ(saved["IntValue"], Json::MakeArray({3, 2}));
    EXPECT_EQ(saved["FloatValue"], Json::MakeArray({0.25}));
    EXPECT_EQ(saved["StringValue"], Json::MakeArray({"Dusty"}));
    EXPECT_EQ(ProfileOf(Profile->Data().ToJson().Dump())->Prefs().GetInt("z"), 3);
}

TEST_F(PrefsComponentTest, RemovingByPrefixCountsWhatWentAndLeavesTheRest) {
    Prefs.SetInt("Chest_1", 1);
    Prefs.SetInt("Other", 2);
    Prefs.SetInt("Chest_2", 3);
    EXPECT_EQ(Prefs.RemoveIntsWithPrefix("Nothing"), 0);
    EXPECT_EQ(Prefs.RemoveIntsWithPrefix("Chest_"), 2);
    EXPECT_EQ(Prefs.GetInt("Other"), 2);
    EXPECT_TRUE(Prefs.RemoveInt("Other"));
    EXPECT_FALSE(Prefs.RemoveInt("Other"));
}

TEST_F(PrefsComponentTest, SuspectTagsAreKeptOnceAndIgnoredOnTheServersWord) {
    Prefs.AddSuspect("Time");
    Prefs.AddSuspect("Time");
    Prefs.AddSuspects({"Purchases", "Bot", "Time"});
    EXPECT_EQ(Prefs.GetSuspects(), "Bot,Purchases,Time");

    // Server tags not yet known go to the end, so "Speed" follows "Time". Ignored tags stay in the
    // list, yet HasSuspect denies them, and the ignored text is kept with its empty middle entry.
    Prefs.CheckSuspectsFromServer("Time,Speed", "Bot,,Time");
    EXPECT_EQ(Prefs.GetSuspects(), "Bot,Purchases,Time,Speed");
    EXPECT_FALSE(Prefs.HasSuspect("Time"));
    EXPECT_FALSE(Prefs.HasSuspect("Bot"));
    EXPECT_TRUE(Prefs.HasSuspect("Speed"));
    EXPECT_EQ(Prefs.IgnoredSuspects(), "Bot,,Time");
}

TEST_F(PrefsComponentTest, AServerListWithAnEmptyFirstTagIsJoinedAsItCame) {
    Prefs.CheckSuspectsFromServer(",Time", "");
    EXPECT_EQ(Prefs.GetSuspects(), ",Time");
}

TEST_F(PrefsComponentTest, AnAddressIsStoredWithoutBlanksOrRefusedWithAMessage) {
    Localization::LoadAtOnce();
    // Stands for an address synced earlier; registering a new one has to remove this key.
    Preferences::SetString(PrefsComponent::EmailSyncedKey, "old@example.com");
    bool valid = false;
    Prefs.RegisterEmail("  dusty @ example.com ", [&](bool result) { valid = result; });
    EXPECT_TRUE(valid);
    EXPECT_EQ(Prefs.Email(), "dusty@example.com");
    EXPECT_FALSE(Preferences::HasKey(PrefsComponent::EmailSyncedKey));

    // The flag is still true from the first address, so a false here proves that the callback ran
    // again. The refused address must leave the stored one as it was.
    Prefs.RegisterEmail("dusty@localhost", [&](bool result) { valid = result; });
    EXPECT_FALSE(valid);
    EXPECT_EQ(Prefs.Email(), "dusty@example.com");
    ASSERT_TRUE(SystemMessageUI::CurrentBox);
    EXPECT_EQ(SystemMessageUI::CurrentBox->MessageText->GetText(), Localization::Get("email_invalid"));
}

TEST_F(PrefsComponentTest, AddressesAreCheckedForOneAtAndADottedDomainInAnyScript) {
    for (const char* address : {"a@b.co", "first.last@mail.example.org", "почта@пример.рф"}) {
        EXPECT_TRUE(PrefsComponent::IsValidEmail(address)) << address;
    }
    for (const char* address : {"", "plain", "a@b", "a@@b.co", "a@b.co@c.de", "@b.co", "a@", "a@exa_mple..com"}) {
        EXPECT_FALSE(PrefsComponent::IsValidEmail(address)) << address;
    }
}

TEST_F(PrefsComponentTest, AHugePastedAddressIsCheckedWithoutRunningOutOfStack) {
    // A matcher that recurses for each character would need some 200,000 nested calls here. The
    // second address is as long but lacks the dot in its domain, so the refusal is tried at that
    // length too.
    const std::string longName(200000, 'a');
    EXPECT_TRUE(PrefsComponent::IsValidEmail(longName + "@mail.example.org"));
    EXPECT_FALSE(PrefsComponent::IsValidEmail(longName + "@mail"));
}

}
}
