/*
 * Provides a recording analytics service for tests in other places. Start puts it on a scene
 * object beside the real Analytics facade, and whatever the facade passes on is stored in one list
 * of names and parameters. Sent then picks the entries of one name out of that list.
 */
#include "meta/analytics_fixture/RecordedAnalytics.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Preferences.h"
#include "meta/analytics/Analytics.h"
#include "meta/analytics/CheckAgreements.h"
#include "support/EngineTest.h"

namespace game {

DESCRIBE(RecordedAnalytics, Component, IAnalyticService) {}

namespace {

/// Reaches the engine's frame loop and templates from outside a test body.
class Frames final : public engine::EngineTest {
public:
    using EngineTest::RunFrames;
    using EngineTest::Spawn;
    // Googletest declares TestBody as pure virtual, so a class derived from a fixture needs a
    // body. Start calls the two helpers as static members and creates no fixture.
    void TestBody() override {}
};

}

// The order counts: the agreements are settled first so that the facade can start, and the
// recorder is in place before the facade is added. After the two frames the caller can send events
// at once.
Handle<RecordedAnalytics> RecordedAnalytics::Start() {
    engine::Preferences::SetInt(CheckAgreements::GDPR.Key, 0);
    engine::Preferences::SetInt(CheckAgreements::COPPA.Key, 0);
    const Handle<SceneObject> host = Frames::Spawn(R"({ "Name": "Analytics" })");
    // The game's analytics outlive every scene change, and so does this one.
    host->KeepAcrossLoads();
    const Handle<RecordedAnalytics> recorder = host->AddComponent<RecordedAnalytics>();
    host->AddComponent<Analytics>();
    Frames::RunFrames(2);
    return recorder;
}

// Gives copies in the order of sending, so they stay valid while more events arrive. The name has
// to match exactly, and the result is empty if it was not sent.
std::vector<engine::Json> RecordedAnalytics::Sent(const std::string& name) const {
    std::vector<engine::Json> parameters;
    for (const auto& [sent, values] : _sent) {
        if (sent == name) {
            parameters.push_back(values);
        }
    }
    return parameters;
}

void RecordedAnalytics::SendEvent(const std::string& name) {
    // An event without parameters is stored with an empty object, so a caller can read keys from
    // it like from the others.
    _sent.emplace_back(name, engine::Json::MakeObject());
}

void RecordedAnalytics::SendEvent(const std::string& name, const engine::Json& parameters) {
    _sent.emplace_back(name, parameters);
}

void RecordedAnalytics::SendTechEvent(const std::string& name, const engine::Json& parameters) {
    // Technical events join the same list unmarked, so Sent finds them by name like ordinary ones.
    _sent.emplace_back(name, parameters);
}

void RecordedAnalytics::Purchase(const AnalyticsPurchaseInfo& purchase) {
    // Purchases are filed under the fixed name "Purchase", which is what to ask Sent for. The id
    // and the transaction id are kept; price and store are not.
    _sent.emplace_back("Purchase",
                       engine::Json::MakeObject({{"Id", purchase.Id}, {"TransactionId", purchase.TransactionId}}));
}

}
