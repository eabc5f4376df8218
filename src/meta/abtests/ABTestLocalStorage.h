#pragma once

#include "meta/abtests/ABTestComponent.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game {

/// The device's own record of its A/B groups, in the preferences. It outlives wipes and replacements of the profile,
/// so that a device stays in its groups.
class ABTestLocalStorage final {
public:
    static constexpr const char* PrefsKey = "ABTestGroups";
    /// Marks a test that this device was left out of.
    static constexpr const char* NotAssignedVariant = "__none__";

    struct Store {
        std::vector<ABTestComponent::ABTest> Tests;
    };

    static std::optional<std::string> GetVariant(const std::string& testId);
    static void SetVariant(const std::string& testId, const std::string& variant);
    static void SetNotAssigned(const std::string& testId);
    /// Writes once, when any entry changed.
    static void Save(const std::vector<ABTestComponent::ABTest>& tests);
    /// Runs an action that may delete every preference, and puts the groups back afterwards.
    static void SurviveWipe(const std::function<void()>& wipe);
    static void Clear();

private:
    static Store& GetStore();
    static std::optional<Store> Read();
    static void Write();
    static bool Upsert(Store& store, const std::string& id, const std::string& variant);
};

}
