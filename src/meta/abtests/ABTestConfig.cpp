/*
 * Holds the configured A/B tests, draws a variant for one of them, and asks the experiment service
 * which variants a player should have. A draw records nothing; that is left to the caller. A
 * request runs through Http::Send, and its reply through ParseReply, before the caller's callback
 * gets the assignments, or none on failure.
 */
#include "meta/abtests/ABTestConfig.h"

#include "core/random/ProbabilityByRange.h"
#include "core/random/SystemRandom.h"
#include "engine/format/Format.h"
#include "engine/net/Http.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Json.h"
#include "meta/server_client/ServerRegistry.h"

#include <exception>
#include <map>
#include <stdexcept>

namespace game {

DESCRIBE_ENUM(ABTestConfig::ABTestPlayerType, None, NewPlayers, AllPlayers);

DESCRIBE(ABTestConfig::Variant) {
    FIELD(Id);
    FIELD(Weigth);
}

DESCRIBE(ABTestConfig::Test) {
    FIELD(Variants);
    FIELD(Id);
    FIELD(Players);
}

DESCRIBE(ABTestConfig, Asset) {
    FIELD(AmplitudeApiKey);
    FIELD(ExperimentUrl);
    FIELD(LevelsDailyConfigReplace);
    FIELD(Tests);
}

namespace {

constexpr const char* ExperimentPath = "/v1/vardata";

}

// Builds the table anew for each call, so draws are independent of each other. With weights 1 and
// 3 the second variant comes out about three times in four.
std::optional<std::string> ABTestConfig::Test::GetVariaint() const {
    ProbabilityByRange<std::string> table;
    for (const Variant& variant : Variants) {
        table.Add(variant.Id, variant.Weigth);
    }
    if (table.Count() == 0) {
        return std::nullopt;
    }
    return table.Get(New<SystemRandom>());
}

void ABTestConfig::Test::CheckDistribution(int amount) const {
    std::map<std::string, int> counts;
    for (int draw = 0; draw < amount; ++draw) {
        if (const std::optional<std::string> variant = GetVariaint()) {
            ++counts[*variant];
        }
    }
    // The map holds only variants that were drawn, so one that never came out has no line. The
    // lines are sorted by variant id.
    for (const auto& [variant, count] : counts) {
        Log::Error(Format("{0}:{1}", variant, count));
    }
}

// The first test with the id wins. The pointer leads into Tests and is good only while that list
// is unchanged.
const ABTestConfig::Test* ABTestConfig::FindTest(const std::string& id) const {
    for (const Test& test : Tests) {
        if (test.Id == id) {
            return &test;
        }
    }
    return nullptr;
}

/// Without an address of its own the experiment service is the game's server, which stands in for it.
std::string ABTestConfig::ExperimentHost() const {
    return ExperimentUrl.empty() ? ServerRegistry::MainUrl() : ExperimentUrl;
}

/// The player id goes into the query escaped, so that it cannot change what is asked.
void ABTestConfig::RequestFromAmplitude(
    const std::string& userId, std::function<void(const std::optional<std::vector<Assignment>>&)> onCollected) const {
    HttpRequest request = HttpRequest::Get(ExperimentHost() + ExperimentPath + "?&user_id=" + Http::Escape(userId));
    request.Headers.emplace_back("AUTHORIZATION", "Api-Key " + AmplitudeApiKey);
    // The callback captures only onCollected, not this configuration, so the reply does not depend
    // on the configuration still being there.
    Http::Send(request, [onCollected](const HttpResponse& response) {
        if (response.Result != HttpResult::Success) {
            Log::Error(response.Error);
            onCollected(std::nullopt);
            return;
        }
        try {
            onCollected(ParseReply(response.Text));
        } catch (const std::exception& error) {
            Log::Error(error.what());
            onCollected(std::nullopt);
        }
    });
}

// A reply with "LevelsDaily" mapped to an object whose "key" is "B" gives the one assignment
// LevelsDaily, B. A single entry without a key throws and so rejects the whole reply, so no part
// of it is applied.
std::vector<ABTestConfig::Assignment> ABTestConfig::ParseReply(const std::string& body) {
    const Json reply = Json::Parse(body);
    if (!reply.IsObject()) {
        throw std::runtime_error("The experiment reply is no object");
    }
    std::vector<Assignment> assignments;
    for (const std::string& id : reply.Keys()) {
        const Json* variant = reply[id].Find("key");
        if (!variant) {
            throw std::runtime_error("The experiment reply has no key for " + id);
        }
        assignments.push_back({id, variant->AsText()});
    }
    return assignments;
}

}
