/*
 * Decides which variant of each A/B test the player has, and keeps the answer both in the
 * profile's model and in the device's ABTestLocalStorage. EnsureAssigned looks in the model, then
 * on the device, and only then draws; GameStart runs it for each configured test, and
 * ApplyLevelsDailyConfigReplace runs it for one test on a bare model container. SetSelectedVariant
 * is the other way in: it overwrites a group with what the server's list or the experiment service
 * says.
 */
#include "meta/abtests/ABTestComponent.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "meta/abtests/ABTestLocalStorage.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileComponentModelContainer.h"
#include "meta/server_client/ServerConnectionConfig.h"

#include <algorithm>
#include <typeinfo>

namespace game {

DESCRIBE(ABTestComponent::ABTest) {
    FIELD(Id);
    FIELD(Variant);
}

DESCRIBE(ABTestComponent::Model, ProfileComponentWithData::IData) {
    FIELD(IsNew);
    FIELD(Tests);
}

PROFILE_COMPONENT_WITH_MODEL(ABTests, ABTestComponent, "ABTest");

namespace {

// The pointer leads into the model's vector, so it is good only until an entry is added or erased.
ABTestComponent::ABTest* FindEntry(ABTestComponent::Model& model, const std::string& id) {
    for (ABTestComponent::ABTest& test : model.Tests) {
        if (test.Id == id) {
            return &test;
        }
    }
    return nullptr;
}

bool HasVariant(const ABTestConfig::Test& test, const std::string& variant) {
    return std::any_of(test.Variants.begin(), test.Variants.end(),
                       [&](const ABTestConfig::Variant& candidate) { return candidate.Id == variant; });
}

// Governs fresh draws only: a group already in the model or on the device is kept without asking
// this.
bool MayDraw(const ABTestComponent::Model& model, const ABTestConfig::Test& test) {
    using PlayerType = ABTestConfig::ABTestPlayerType;
    return test.Players == PlayerType::AllPlayers || (test.Players == PlayerType::NewPlayers && model.IsNew);
}

}

std::optional<std::string> ABTestComponent::GetVariant(const std::string& testId) const {
    if (const ABTest* test = FindEntry(Data(), testId)) {
        return test->Variant;
    }
    return std::nullopt;
}

// The first source that knows the test wins. If a new profile has no entry but the device holds
// "B", and "B" is still configured, the player gets "B" without a draw, whatever the test's
// Players says. If "B" is gone from the test, the device's answer is passed over and MayDraw
// decides.
std::optional<std::string> ABTestComponent::EnsureAssigned(Model& model, const ABTestConfig::Test& test) {
    if (const ABTest* kept = FindEntry(model, test.Id)) {
        return kept->Variant;
    }
    const std::optional<std::string> stored = ABTestLocalStorage::GetVariant(test.Id);
    // An empty optional never equals the marker, so a device with no record goes on. One that was
    // left out gets no draw, even with a new profile.
    if (stored == ABTestLocalStorage::NotAssignedVariant) {
        return std::nullopt;
    }
    std::optional<std::string> variant;
    if (stored && !stored->empty() && HasVariant(test, *stored)) {
        variant = stored;
    } else if (MayDraw(model, test)) {
        variant = test.GetVariaint();
    } else {
        // The marker goes only where nothing is stored, so a variant that is no longer configured
        // is not overwritten by it.
        if (!stored) {
            ABTestLocalStorage::SetNotAssigned(test.Id);
        }
        return std::nullopt;
    }
    // A test without a drawable variant leaves no record, so the next call tries again.
    if (!variant) {
        return std::nullopt;
    }
    model.Tests.push_back({test.Id, *variant});
    ABTestLocalStorage::SetVariant(test.Id, *variant);
    return variant;
}

ABTestComponent::Model* ABTestComponent::FindModel(ProfileComponentModelContainer& container) {
    return container.GetData<Model>().Get();
}

std::vector<Ref<Asset>> ABTestComponent::ApplyLevelsDailyConfigReplace(ProfileComponentModelContainer& container,
                                                                       const std::vector<Ref<Asset>>& configs) {
    Ref<ABTestConfig> config;
    for (const Ref<Asset>& asset : configs) {
        // Cast gives null for an asset of another type, so the loop stops at the first A/B
        // configuration.
        config = Cast<ABTestConfig>(asset);
        if (config) {
            break;
        }
    }
    if (!config || config->LevelsDailyConfigReplace.empty() || config->Tests.empty()) {
        return configs;
    }
    Model* model = FindModel(container);
    const ABTestConfig::Test* test = config->FindTest(LevelsDailyId);
    // This is more than a check: EnsureAssigned may draw the group here and record it in the model
    // and on the device. A player in no group compares unequal to "B" and keeps the list.
    if (!model || !test || EnsureAssigned(*model, *test) != "B") {
        return configs;
    }
    std::vector<Ref<Asset>> replaced = configs;
    for (const Ref<Asset>& replacement : config->LevelsDailyConfigReplace) {
        if (!replacement) {
            continue;
        }
        const Asset& wanted = *replacement;
        const auto sameType = std::find_if(replaced.begin(), replaced.end(), [&](const Ref<Asset>& asset) {
            if (!asset) {
                return false;
            }
            const Asset& candidate = *asset;
            // Through references typeid compares the exact runtime types, so a derived type is no
            // match. With a list of types X and Y, a replacement of type X takes the first X's
            // place, and one of type Z is appended.
            return typeid(candidate) == typeid(wanted);
        });
        if (sameType != replaced.end()) {
            *sameType = replacement;
        } else {
            replaced.push_back(replacement);
        }
    }
    return replaced;
}

bool ABTestComponent::AddTestsToUserProperties(Json& properties) const {
    bool changed = false;
    for (const ABTest& test : Data().Tests) {
        // Compared in place: this runs before every analytics event.
        const Json* present = properties.Find(test.Id);
        if (!present || !present->IsText() || present->AsText() != test.Variant) {
            properties.Set(test.Id, test.Variant);
            changed = true;
        }
    }
    return changed;
}

void ABTestComponent::DropUnconfiguredTests() {
    std::vector<ABTest>& tests = Data().Tests;
    // Without a configuration every entry goes. The device's record is untouched, so a test that
    // is configured again later gets its old variant back through EnsureAssigned.
    std::erase_if(tests, [this](const ABTest& test) { return !Config() || !Config()->FindTest(test.Id); });
}

// The order matters: stale entries go first, and the draws come before IsNew is cleared, since
// tests for new players admit only a model that still has it. The enemy power is chosen last, from
// the settled group, or from an empty string when there is none.
void ABTestComponent::GameStart() {
    DropUnconfiguredTests();
    if (Config()) {
        for (const ABTestConfig::Test& test : Config()->Tests) {
            EnsureAssigned(Data(), test);
        }
    }
    Data().IsNew = false;
    // EnsureAssigned returns a group found in the model without writing it to the device, so
    // groups that came with the profile are copied here.
    ABTestLocalStorage::Save(Data().Tests);
    if (Battle::Config) {
        Battle::Config->SelectEnemyPower(GetVariant(LevelsDailyId).value_or(""));
    }
}

void ABTestComponent::OnMainMenuLoaded() {
    ServerConnectionConfig& server = ServerConnectionConfig::Instance();
    if (server.Inited()) {
        SetSelectedVariants(Profile().PlayfabId(), server.ABTests.Tests, server.ABTests.FromAmplitude);
    }
}

// The server's list is applied in full before the experiment service is asked, so where both name
// a test the service's answer replaces the list's.
void ABTestComponent::SetSelectedVariants(const std::string& userId, const Json& list, bool fromAmplitude) {
    if (list.IsArray()) {
        for (size_t index = 0; index < list.Size(); ++index) {
            const Json& entry = list.At(index);
            SetSelectedVariant(entry["Id"].IsText() ? entry["Id"].AsText() : "",
                               entry["Variant"].IsText() ? entry["Variant"].AsText() : "");
        }
    }
    if (!fromAmplitude || !Config()) {
        return;
    }
    const Handle<PlayerProfile> profile = &Profile();
    // The answer may come after the profile was replaced: it reaches this component through its profile, if any.
    Config()->RequestFromAmplitude(userId, [profile](const auto& assignments) {
        if (profile && assignments) {
            profile->ABTests().ApplyAssignments(*assignments);
        }
    });
}

void ABTestComponent::ApplyAssignments(const std::vector<ABTestConfig::Assignment>& assignments) {
    for (const ABTestConfig::Assignment& assignment : assignments) {
        SetSelectedVariant(assignment.Id, assignment.Variant);
    }
}

// Replaces an existing group, where EnsureAssigned would keep it. An id without a configured test
// is logged and ignored, so it reaches neither the model nor the device.
void ABTestComponent::SetSelectedVariant(const std::string& id, const std::string& variant) {
    if (!Config() || !Config()->FindTest(id)) {
        Log::Error("Test not found " + id + " " + variant);
        return;
    }
    if (ABTest* entry = FindEntry(Data(), id)) {
        entry->Variant = variant;
    } else {
        Data().Tests.push_back({id, variant});
    }
    ABTestLocalStorage::SetVariant(id, variant);
}

}
