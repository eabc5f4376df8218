#pragma once

#include "engine/reflect/Asset.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game {

/// The A/B tests and their variants, the experiment service's key, and the configurations that replace the defaults
/// for variant "B" of the "LevelsDaily" test.
class ABTestConfig final : public Asset {
public:
    /// Who may be drawn into a test on this device.
    enum class ABTestPlayerType { None = 0, NewPlayers = 1, AllPlayers = 2 };

    struct Variant {
        std::string Id;
        float Weigth = 1.0f;
    };

    struct Test {
        std::vector<Variant> Variants;
        std::string Id;
        ABTestPlayerType Players = ABTestPlayerType::None;

        /// One draw by weight; none when no variant has a weight above 0.
        std::optional<std::string> GetVariaint() const;
        /// Draws that many times and logs how often each variant came out.
        void CheckDistribution(int amount) const;
    };

    /// One assignment that the experiment service reported.
    struct Assignment {
        std::string Id;
        std::string Variant;
    };

    std::string AmplitudeApiKey;
    /// The experiment service's address, without a path; a setting.
    std::string ExperimentUrl;  ///< The experiment service; empty: the game's own server.
    std::vector<Ref<Asset>> LevelsDailyConfigReplace;
    std::vector<Test> Tests;

    const Test* FindTest(const std::string& id) const;

    /// Asks the experiment service for this player's variants; none when the request or its reply fails.
    /// The address that the experiment requests go to.
    std::string ExperimentHost() const;
    void RequestFromAmplitude(const std::string& userId,
                              std::function<void(const std::optional<std::vector<Assignment>>&)> onCollected) const;
    /// The assignments of the service's reply, which maps each test id to an object with its variant under "key".
    static std::vector<Assignment> ParseReply(const std::string& body);
};

}
