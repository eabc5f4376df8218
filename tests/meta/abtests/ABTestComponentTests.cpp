/*
 * Checks how a player gets a group in an A/B test, where the group is kept and what it changes.
 * Several tests put a group into the device's storage, ask the component for an assignment and
 * compare the answer with what is stored afterwards. Others cover the swap of configurations and
 * assignments from a server reply. The storage is reached through static calls and so is shared by
 * the cases of a test, while each model stands for one profile.
 */
#include "engine/storage/Preferences.h"
#include "meta/abtests/ABTestComponent.h"
#include "meta/abtests/ABTestLocalStorage.h"
#include "meta/energy/EnergyConfig.h"
#include "meta/mail/MailboxConfig.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using PlayerType = ABTestConfig::ABTestPlayerType;

ABTestConfig::Test MakeTest(std::string id, PlayerType players, std::vector<ABTestConfig::Variant> variants) {
    return {.Variants = std::move(variants), .Id = std::move(id), .Players = players};
}

class ABTestTest : public EngineTest {
protected:
    ABTestComponent::Model Model;
    ABTestConfig::Test Daily = MakeTest("LevelsDaily", PlayerType::AllPlayers, {{"A", 1.0f}, {"B", 1.0f}});
};

TEST_F(ABTestTest, TheDeviceKeepsItsGroupsAndItsExclusions) {
    const struct {
        const char* Case;
        PlayerType Players;
        bool IsNew;
        // Empty means that nothing is stored; an empty Expected means that the player gets no
        // group.
        std::optional<std::string> Stored;
        std::optional<std::string> Expected;
        std::optional<std::string> StoredAfter;
    } cases[] = {
        {"left out stays out, even as a new player", PlayerType::AllPlayers, true, "__none__", std::nullopt,
         "__none__"},
        {"an old profile is left out of a new-player test", PlayerType::NewPlayers, false, std::nullopt, std::nullopt,
         "__none__"},
        {"a stale group of a closed test is kept as it is", PlayerType::None, true, "C", std::nullopt, "C"},
        {"the device's group comes back", PlayerType::None, false, "B", "B", "B"},
    };
    // The stored "__none__" records an exclusion. The second case writes it for an old profile,
    // and the first shows that it holds even when the test is open to all. In the third case "C"
    // is not among the groups A and B, so no group is returned, but the closed test leaves the
    // stored value alone.
    for (const auto& test : cases) {
        ABTestLocalStorage::Clear();
        if (test.Stored) {
            ABTestLocalStorage::SetVariant("LevelsDaily", *test.Stored);
        }
        // A new model for each case, so that a group given to one profile can't answer for the
        // next.
        ABTestComponent::Model model;
        model.IsNew = test.IsNew;
        Daily.Players = test.Players;
        EXPECT_EQ(ABTestComponent::EnsureAssigned(model, Daily), test.Expected) << test.Case;
        EXPECT_EQ(ABTestLocalStorage::GetVariant("LevelsDaily"), test.StoredAfter) << test.Case;
    }
}

TEST_F(ABTestTest, AStaleGroupOfAnOpenTestIsDrawnAgainAndWeightsDecide) {
    // "C" is not a group of this test either, but the test is open to all players, so a new draw
    // replaces it.
    ABTestLocalStorage::SetVariant("LevelsDaily", "C");
    const ABTestConfig::Test weighted = MakeTest("LevelsDaily", PlayerType::AllPlayers, {{"A", 1}, {"Z", 0}, {"B", 3}});
    const std::optional<std::string> drawn = ABTestComponent::EnsureAssigned(Model, weighted);
    ASSERT_TRUE(drawn);
    EXPECT_NE(*drawn, "Z");
    EXPECT_EQ(ABTestLocalStorage::GetVariant("LevelsDaily"), drawn);
    EXPECT_EQ(ABTestComponent::EnsureAssigned(Model, weighted), drawn) << "the profile keeps its group";

    // Weights of 1, 0 and 3 give B a share of 3/4, about 3000 of 4000 draws. The standard
    // deviation of that share is about 0.007, so a tolerance of 0.05 makes a chance failure very
    // unlikely.
    int b = 0;
    for (int draw = 0; draw < 4000; ++draw) {
        const std::string variant = weighted.GetVariaint().value();
        ASSERT_NE(variant, "Z");
        b += variant == "B";
    }
    EXPECT_NEAR(b / 4000.0, 0.75, 0.05);
}

TEST_F(ABTestTest, TheGroupsSurviveAWipeOfThePreferences) {
    ABTestLocalStorage::SetVariant("LevelsDaily", "B");
    // The wipe is passed in as a callback, so that the groups can be set aside before it and
    // written back after it.
    ABTestLocalStorage::SurviveWipe([] { Preferences::DeleteAll(); });
    EXPECT_EQ(Preferences::GetString(ABTestLocalStorage::PrefsKey),
              R"({"Tests":[{"Id":"LevelsDaily","Variant":"B"}]})");
    // This model has no group yet, so "B" has to come from the storage; a new draw at equal
    // weights would give "A" half the time.
    ABTestComponent::Model fresh;
    EXPECT_EQ(ABTestComponent::EnsureAssigned(fresh, Daily), "B");
}

TEST_F(ABTestTest, VariantBOfLevelsDailySwapsInItsConfigurations) {
    const Ref<ABTestConfig> config = New<ABTestConfig>();
    // Closed to all players, so nobody is drawn into it and only the group stored below can place
    // the player.
    config->Tests = {MakeTest("LevelsDaily", PlayerType::None, {{"A", 1}, {"B", 1}})};
    const Ref<EnergyConfig> x1 = New<EnergyConfig>();
    const Ref<MailboxConfig> y1 = New<MailboxConfig>();
    const Ref<MailboxConfig> y2 = New<MailboxConfig>();
    const Ref<MetaResourcesConfig> z2 = New<MetaResourcesConfig>();
    config->LevelsDailyConfigReplace = {y2, z2};
    const Ref<ProfileModel> record = New<ProfileModel>();

    const ProfileConfigs list = {x1, y1, config};
    EXPECT_EQ(ABTestComponent::ApplyLevelsDailyConfigReplace(*record, list), list) << "not in the test";
    ABTestLocalStorage::SetVariant("LevelsDaily", "B");
    // y2 takes the place of y1, which has the same type, and z2 is appended because the list holds
    // nothing of its type. x1 and the test configuration keep their places.
    EXPECT_EQ(ABTestComponent::ApplyLevelsDailyConfigReplace(*record, list), (ProfileConfigs{x1, y2, config, z2}));
}

TEST_F(ABTestTest, TheServerAndTheExperimentServicePlaceThePlayerInConfiguredTestsOnly) {
    const Ref<ABTestConfig> config = New<ABTestConfig>();
    // A closed test again, so the group found below comes from the reply and not from a draw.
    config->Tests = {MakeTest("LevelsDaily", PlayerType::None, {{"A", 1}, {"B", 1}})};
    const Ref<PlayerProfile> profile = New<PlayerProfile>("P1", New<ProfileModel>(), ProfileConfigs{config});
    ABTestComponent& tests = profile->ABTests();

    // Each member of the reply is a test's id with an object whose "key" names the group. An extra
    // "payload" does no harm, but an entry without a "key" makes parsing throw, as checked below.
    const auto reply = ABTestConfig::ParseReply(R"({"LevelsDaily":{"key":"A","payload":"x"},"Other":{"key":"on"}})");
    ASSERT_EQ(reply.size(), 2u);
    for (const ABTestConfig::Assignment& assignment : reply) {
        tests.SetSelectedVariant(assignment.Id, assignment.Variant);
    }
    EXPECT_EQ(tests.GetVariant("LevelsDaily"), "A");
    // The reply may name a test that isn't configured: it is parsed, but setting it only reports
    // an error, which TakeError expects.
    EXPECT_EQ(tests.GetVariant("Other"), std::nullopt);
    EXPECT_TRUE(TakeError("Test not found Other on"));
    EXPECT_THROW(ABTestConfig::ParseReply(R"({"LevelsDaily":{"value":"A"}})"), std::exception);

    Json properties = Json::MakeObject();
    EXPECT_TRUE(tests.AddTestsToUserProperties(properties));
    EXPECT_EQ(properties["LevelsDaily"].AsText(), "A");
    // The group is already among the properties, so the second call has nothing to add and returns
    // false.
    EXPECT_FALSE(tests.AddTestsToUserProperties(properties));
}

}
}
