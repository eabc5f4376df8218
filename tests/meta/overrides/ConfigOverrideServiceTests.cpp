/*
 * Checks how configuration overrides written as JSON are merged into live assets, and how the
 * server's last reply is cached. Small described structs serve as configs under one root asset;
 * Apply takes that root and a payload whose entries name their target as "Type:AssetName". The
 * cache tests go through StoreReply, CachedVersion and ApplyFromCache, which work on shared keys
 * in Preferences and accept a cache only under the baseline it was stored with.
 */
#include "core/services/ApplicationConfig.h"
#include "engine/build_info/BuildInfo.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Serializer.h"
#include "engine/storage/Preferences.h"
#include "meta/overrides/ConfigOverrideMessages.h"
#include "meta/overrides/ConfigOverrideService.h"
#include "meta/overrides/ConfigRegistry.h"
#include "support/EngineTest.h"

namespace game {

struct OverrideStage {
    int Waves = 0;
    float Speed = 1.0f;
};

// The defaults matter to the tests: 30, 600 and Limits {3, 2.0} are the values expected wherever
// an override must leave a field alone.
struct OverrideEnergyConfig final : Asset {
    int MaxEnergyBase = 30;
    int RestorationPeriod = 600;
    OverrideStage Limits{.Waves = 3, .Speed = 2.0f};
    std::vector<OverrideStage> Stages;
};

struct OverrideGameConfig final : Asset {
    Ref<OverrideEnergyConfig> Energy;
    std::vector<Ref<OverrideEnergyConfig>> Others;
};

// The described field names are the keys an override uses, so renaming a field here means changing
// the JSON in the tests as well.
DESCRIBE(OverrideStage) {
    FIELD(Waves);
    FIELD(Speed);
}

DESCRIBE(OverrideEnergyConfig, Asset) {
    FIELD(MaxEnergyBase);
    FIELD(RestorationPeriod);
    FIELD(Limits);
    FIELD(Stages);
}

DESCRIBE(OverrideGameConfig, Asset) {
    FIELD(Energy).Optional();
    FIELD(Others);
}

namespace {

using engine::Json;
namespace Preferences = engine::Preferences;

// Gives each of the five stages its own index as Waves, so a merged array shows which live element
// it was built on. The last part of the asset path is the name that entries use: "Configs/Energy"
// is addressed as "OverrideEnergyConfig:Energy".
Ref<OverrideEnergyConfig> MakeEnergy(const std::string& name) {
    Ref<OverrideEnergyConfig> energy = New<OverrideEnergyConfig>();
    energy->SetAssetPath("Configs/" + name);
    for (int i = 0; i < 5; i++) {
        energy->Stages.push_back({.Waves = i, .Speed = 1.0f});
    }
    return energy;
}

// Wraps one override in the envelope that Apply reads. The document goes in as a string, not as
// nested JSON, so a malformed document still leaves the envelope itself readable.
std::string Payload(std::string_view name, std::string_view document, int version = 7) {
    Json entry = Json::MakeObject({{"Name", name}, {"Json", document}});
    return Json::MakeObject({{"Version", version}, {"Comment", ""}, {"Overrides", Json::MakeArray({entry})}}).Dump();
}

class ConfigOverrideServiceTest : public EngineTest {
protected:
    ConfigOverrideServiceTest() {
        _root = New<OverrideGameConfig>();
        _root->SetAssetPath("Configs/Game");
        _root->Energy = MakeEnergy("Energy");
    }

    Ref<OverrideGameConfig> _root;
};

// Objects merge at depth: Limits is given Speed alone and keeps its Waves of 3. Two fields change
// and yet the result is 1, so the count is not one of fields.
TEST_F(ConfigOverrideServiceTest, AnOverrideChangesOnlyWhatItNames) {
    const int changed = ConfigOverrideService::Apply(
        _root.Get(), Payload("OverrideEnergyConfig:Energy", R"({"MaxEnergyBase": 50, "Limits": {"Speed": 4}})"));

    EXPECT_EQ(changed, 1);
    EXPECT_EQ(_root->Energy->MaxEnergyBase, 50);
    EXPECT_EQ(_root->Energy->RestorationPeriod, 600);
    EXPECT_EQ(_root->Energy->Limits.Waves, 3);
    EXPECT_FLOAT_EQ(_root->Energy->Limits.Speed, 4.0f);
    EXPECT_EQ(_root->Energy->Stages.size(), 5u);
    EXPECT_EQ(ConfigOverrideService::AppliedVersion, 7);
}

// The override decides the length, so five stages become two, while each element is merged over
// the live one at its index. Stage 0 takes Speed 3 and keeps Waves 0; stage 1 takes Waves 9 and
// keeps Speed 1.
TEST_F(ConfigOverrideServiceTest, AShorterArrayReplacesTheLiveOneAndMergesByIndex) {
    ConfigOverrideService::Apply(_root.Get(),
                                 Payload("OverrideEnergyConfig:Energy", R"({"Stages": [{"Speed": 3}, {"Waves": 9}]})"));

    ASSERT_EQ(_root->Energy->Stages.size(), 2u);
    EXPECT_EQ(_root->Energy->Stages[0].Waves, 0);
    EXPECT_FLOAT_EQ(_root->Energy->Stages[0].Speed, 3.0f);
    EXPECT_EQ(_root->Energy->Stages[1].Waves, 9);
    EXPECT_FLOAT_EQ(_root->Energy->Stages[1].Speed, 1.0f);
}

TEST_F(ConfigOverrideServiceTest, MergeKeepsOverOrderThenTheLiveRestAndUnknownMembers) {
    const Json live = Json::Parse(R"({"A": 1, "B": {"X": 1, "Y": 2}, "C": [1, 2, 3]})");
    const Json over = Json::Parse(R"({"B": {"Y": 5}, "New": true, "C": [7]})");

    const Json merged = ConfigOverrideService::MergeRestoringOmitted(live, over);

    // The dumped text is compared, so the order of members counts. B, New and C come first as in
    // the override, then A from the live side; within B, Y likewise precedes the restored X. The
    // array C is taken as it is, without the live 2 and 3.
    EXPECT_EQ(merged.Dump(), R"({"B":{"Y":5,"X":1},"New":true,"C":[7],"A":1})");
}

TEST_F(ConfigOverrideServiceTest, AmbiguousUnknownAndMalformedEntriesAreSkipped) {
    // This second asset called Energy makes the name match two objects, so the first entry has no
    // single target and neither of them may change.
    _root->Others.push_back(MakeEnergy("Energy"));
    _root->Others.push_back(MakeEnergy("Bonus"));
    Json entries = Json::MakeArray();
    entries.Append(Json::MakeObject({{"Name", "OverrideEnergyConfig:Energy"}, {"Json", R"({"MaxEnergyBase": 1})"}}));
    entries.Append(Json::MakeObject({{"Name", "OverrideEnergyConfig:Missing"}, {"Json", R"({"MaxEnergyBase": 1})"}}));
    // The document breaks off after the colon. The next entry names the same asset with a sound
    // document and must still be applied, which shows that one failed entry does not stop those
    // after it.
    entries.Append(Json::MakeObject({{"Name", "OverrideEnergyConfig:Bonus"}, {"Json", R"({"MaxEnergyBase": )"}}));
    entries.Append(Json::MakeObject({{"Name", "OverrideEnergyConfig:Bonus"}, {"Json", R"({"RestorationPeriod": 5})"}}));
    const std::string payload = Json::MakeObject({{"Version", 3}, {"Overrides", entries}}).Dump();

    EXPECT_EQ(ConfigOverrideService::Apply(_root.Get(), payload), 1);

    EXPECT_EQ(_root->Energy->MaxEnergyBase, 30);
    EXPECT_EQ(_root->Others[0]->MaxEnergyBase, 30);
    EXPECT_EQ(_root->Others[1]->RestorationPeriod, 5);
    EXPECT_TRUE(WasLogged("Неоднозначное имя 'OverrideEnergyConfig:Energy'"));
    EXPECT_TRUE(WasLogged("Конфиг 'OverrideEnergyConfig:Missing' не найден"));
    EXPECT_TRUE(TakeError("Ошибка наката 'OverrideEnergyConfig:Bonus'"));
}

// The 44 would fit by itself, but "soon" cannot become an integer. An override is taken whole or
// not at all, so MaxEnergyBase also stays at 30.
TEST_F(ConfigOverrideServiceTest, AnOverrideThatDoesNotFitLeavesItsAssetWhole) {
    ConfigOverrideService::Apply(
        _root.Get(), Payload("OverrideEnergyConfig:Energy", R"({"MaxEnergyBase": 44, "RestorationPeriod": "soon"})"));

    EXPECT_EQ(_root->Energy->MaxEnergyBase, 30);
    EXPECT_EQ(_root->Energy->RestorationPeriod, 600);
    EXPECT_TRUE(TakeError("Ошибка наката"));
}

TEST_F(ConfigOverrideServiceTest, AMalformedPayloadChangesNothing) {
    EXPECT_EQ(ConfigOverrideService::Apply(_root.Get(), "{not json"), 0);

    EXPECT_EQ(_root->Energy->MaxEnergyBase, 30);
    EXPECT_TRUE(TakeError("Не удалось распарсить оверрайд"));
}

TEST_F(ConfigOverrideServiceTest, TheCacheFollowsTheServersAnswers) {
    const std::string payload = Payload("OverrideEnergyConfig:Energy", R"({"MaxEnergyBase": 50})", 4);
    ConfigOverrideResponse fresh{.Version = 4, .NotModified = false, .Json = payload};
    ConfigOverrideService::StoreReply(true, &fresh);
    // Neither an unmodified answer nor a failed request may touch the cache. The Version of 0 in
    // this reply must not replace the stored 4.
    ConfigOverrideResponse same{.Version = 0, .NotModified = true, .Json = ""};
    ConfigOverrideService::StoreReply(true, &same);
    ConfigOverrideService::StoreReply(false, nullptr);

    EXPECT_EQ(ConfigOverrideService::CachedVersion(), 4);
    EXPECT_EQ(ConfigOverrideService::ApplyFromCache(_root.Get()), 1);
    EXPECT_EQ(_root->Energy->MaxEnergyBase, 50);

    // An empty document in a successful, modified reply clears the cache. The cached version then
    // reads 0, not the 5 of the reply, and there is nothing left to apply.
    ConfigOverrideResponse cleared{.Version = 5, .NotModified = false, .Json = ""};
    ConfigOverrideService::StoreReply(true, &cleared);

    EXPECT_EQ(ConfigOverrideService::CachedVersion(), 0);
    EXPECT_EQ(ConfigOverrideService::ApplyFromCache(_root.Get()), 0);
}

TEST_F(ConfigOverrideServiceTest, TheCacheOfAnotherBaselineIsNeitherAskedAboutNorApplied) {
    // The keys are written directly, past StoreReply, to plant a cache under a baseline that
    // differs from the current one. The stored 9 must then be reported as 0.
    Preferences::SetString(ConfigOverrideService::BaselineKey, "an older build");
    Preferences::SetInt(ConfigOverrideService::VersionKey, 9);
    Preferences::SetString(ConfigOverrideService::CacheKey,
                           Payload("OverrideEnergyConfig:Energy", R"({"MaxEnergyBase": 50})"));

    EXPECT_EQ(ConfigOverrideService::CachedVersion(), 0);
    EXPECT_EQ(ConfigOverrideService::ApplyFromCache(_root.Get()), 0);
    EXPECT_EQ(_root->Energy->MaxEnergyBase, 30);
}

TEST_F(ConfigOverrideServiceTest, TheShippedConfigurationTakesTheBuildsOwnTimeStampAsItsBaseline) {
    const Ref<ApplicationConfig> build = ApplicationConfig::Instance();
    ASSERT_TRUE(build);
    EXPECT_TRUE(build->Timestamp.empty()) << "the shipped asset leaves the stamp to the build";
    EXPECT_FALSE(ConfigOverrideService::BaselineId().empty());
    // With no stamp in the asset, the baseline falls back to the time stamp of the build.
    EXPECT_EQ(ConfigOverrideService::BaselineId(), engine::BuildInfo::Timestamp());
}

TEST_F(ConfigOverrideServiceTest, AnotherBuildOfTheSameVersionNeitherAsksWithNorAppliesTheCache) {
    const Ref<ApplicationConfig> build = ApplicationConfig::Instance();
    ASSERT_TRUE(build);
    const std::string stamp = build->Timestamp;
    // The reply is stored under this stamp. Changing the stamp further down is enough to make the
    // same cache count as foreign, with nothing in Preferences rewritten.
    build->Timestamp = "2026-12-01 10:00";
    const std::string payload = Payload("OverrideEnergyConfig:Energy", R"({"MaxEnergyBase": 50})", 4);
    ConfigOverrideResponse fresh{.Version = 4, .NotModified = false, .Json = payload};
    ConfigOverrideService::StoreReply(true, &fresh);
    EXPECT_EQ(ConfigOverrideService::BaselineId(), ApplicationConfig::ConfigBaselineId());
    EXPECT_EQ(ConfigOverrideService::CachedVersion(), 4);

    build->Timestamp = "2026-12-30 09:00";
    EXPECT_EQ(ConfigOverrideService::CachedVersion(), 0);
    EXPECT_EQ(ConfigOverrideService::ApplyFromCache(_root.Get()), 0);
    EXPECT_EQ(_root->Energy->MaxEnergyBase, 30);
    // BaselineId sees the stamp set through this object, so the configuration is shared and gets
    // its old value back for whatever runs next.
    build->Timestamp = stamp;
}

}
}
