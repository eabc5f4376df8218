#pragma once

#include "engine/reflect/Json.h"
#include "meta/abtests/ABTestConfig.h"
#include "meta/profile/ProfileComponentBase.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

/// The player's A/B groups: drawn by weight, or imposed by the server's list and the experiment service, and kept
/// both in the profile and on the device. Other parts read a test's variant by its id.
class ABTestComponent final : public ProfileComponentWithModel<ABTestComponent, ABTestConfig> {
public:
    static constexpr const char* LevelsDailyId = "LevelsDaily";

    struct ABTest {
        std::string Id;
        std::string Variant;
    };

    /// Saved under "ABTest".
    class Model final : public ProfileComponentWithData::IData {
    public:
        bool IsNew = false;  ///< Only the initial record of a new profile carries it.
        std::vector<ABTest> Tests;
    };

    /// None when the player is in no group of that test.
    std::optional<std::string> GetVariant(const std::string& testId) const;
    /// The test's variant for this model: kept, taken from the device, or drawn. None when the player stays out.
    static std::optional<std::string> EnsureAssigned(Model& model, const ABTestConfig::Test& test);
    /// Variant "B" of "LevelsDaily" swaps in its replacement configurations; any other leaves the list as it is.
    static std::vector<Ref<Asset>> ApplyLevelsDailyConfigReplace(ProfileComponentModelContainer& container,
                                                                 const std::vector<Ref<Asset>>& configs);
    /// Each group as a user property named after its test; whether any was new or changed.
    bool AddTestsToUserProperties(engine::Json& properties) const;
    /// The server's list of (id, variant); from the experiment service too when the list says so.
    void SetSelectedVariants(const std::string& userId, const engine::Json& list, bool fromAmplitude);
    void SetSelectedVariant(const std::string& id, const std::string& variant);
    void ApplyAssignments(const std::vector<ABTestConfig::Assignment>& assignments);

    void GameStart() override;
    void OnMainMenuLoaded() override;

private:
    static Model* FindModel(ProfileComponentModelContainer& container);
    void DropUnconfiguredTests();
};

}
