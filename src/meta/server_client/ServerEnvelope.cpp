/*
 * Turns the X-Env headers of a reply into a VersionResponse and carries out what they ask. Process
 * leads: the time header decides whether the rest is read, the clock is set, MaintenanceHandler
 * receives the filled envelope, and the refresh event comes last. An exception ends the work on
 * that reply, but steps already taken remain in force.
 */
#include "meta/server_client/ServerEnvelope.h"

#include "core/services/TimeController.h"
#include "engine/format/Text.h"
#include "engine/net/Http.h"
#include "engine/object/Log.h"
#include "meta/analytics/Analytics.h"
#include "meta/server_client/MaintenanceHandler.h"
#include "meta/server_client/VersionResponse.h"

namespace game::ServerEnvelope {

namespace {

engine::Event<> xcoinRefreshRequested;

// Assigning a fresh event drops its listeners, so they have to subscribe again after a reset.
ON_RESET {
    xcoinRefreshRequested = {};
}

std::string Read(const HeaderReader& header, std::string_view name) {
    return header(name).value_or("");
}

std::string Decoded(const std::string& text) {
    return text.empty() ? text : engine::Http::Unescape(text);
}

// Text that does not parse leaves the clock and envelope.T alone, yet Process still applies the
// other headers.
void ApplyServerTime(const std::string& text, VersionResponse& envelope) {
    const std::optional<int> timestamp = engine::Text::ParseInt(text);
    if (!timestamp) {
        return;
    }
    envelope.T = *timestamp;
    const int hours = TimeController::Instance().SetServerTimestamp(*timestamp);
    // A result of 0 sends no event, which keeps replies without a reported difference out of the
    // analytics.
    if (hours != 0) {
        Analytics::SendTechEvent("ServerTime",
                                 engine::Json::MakeObject({{"Delta", hours},
                                                           {"Server", "Game"},
                                                           {"ServerTimestmap", *timestamp},
                                                           {"GameTimestmap", TimeController::Instance().Timestamp()}}));
    }
}

// M and KM are unescaped, the other values are kept as sent. A missing header reads as empty text,
// and KH is true for exactly "1".
VersionResponse ReadEnvelope(const HeaderReader& header) {
    VersionResponse envelope;
    envelope.C = Read(header, "X-Env-C");
    envelope.M = Decoded(Read(header, "X-Env-M"));
    const std::string disabled = Read(header, "X-Env-D");
    if (!disabled.empty()) {
        envelope.D = engine::Text::Split(disabled, ",");
    }
    envelope.K = Read(header, "X-Env-K");
    envelope.KM = Decoded(Read(header, "X-Env-KM"));
    envelope.KH = Read(header, "X-Env-KH") == "1";
    envelope.SV = Read(header, "X-Env-SV");
    envelope.SS = Read(header, "X-Env-SS");
    return envelope;
}

// Flags are trimmed and compared whole, with case: "a, xcoin" matches, "xcoins" and "XCoin" do
// not.
bool AsksForXCoinRefresh(const std::string& flags) {
    for (const std::string& flag : engine::Text::Split(flags, ",")) {
        if (engine::Text::Trim(flag) == "xcoin") {
            return true;
        }
    }
    return false;
}

}

engine::Event<>& OnXCoinRefreshRequested() {
    return xcoinRefreshRequested;
}

void Process(const HeaderReader& header) {
    try {
        const std::string time = Read(header, "X-Env-T");
        if (time.empty()) {
            return;
        }
        VersionResponse envelope = ReadEnvelope(header);
        // Comes before ApplyServerInfo so that the handler sees envelope.T filled in and the clock
        // already set.
        ApplyServerTime(time, envelope);
        MaintenanceHandler::Instance().ApplyServerInfo(envelope);
        if (AsksForXCoinRefresh(Read(header, "X-Env-R"))) {
            xcoinRefreshRequested.Raise();
        }
    } catch (const std::exception& exception) {
        engine::Log::Error(std::string("[ServerEnvelope] Process failed: ") + exception.what());
    }
}

}
