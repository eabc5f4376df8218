/*
 * Reports save conflicts, the player's choices and failed saves to analytics, with a log line
 * beside each event. Conflicts and choices go out every time, while failures pass through a filter
 * that holds back quick repeats of the same error. The filter's state is shared by all callers and
 * lasts until a reset.
 */
#include "meta/profile/SaveAnalytics.h"

#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/object/Statics.h"
#include "engine/scene/Time.h"
#include "meta/analytics/Analytics.h"

#include <limits>

namespace game::SaveAnalytics {

namespace {

/// Seconds of real time within which the same failure is only counted.
constexpr double RepeatWindow = 60.0;

// These three describe the last failure event that was sent, not the last failure seen, and change
// together when the next one goes out.
std::optional<SaveError> lastError;
// The lowest double puts the last event infinitely far back for practical purposes, so the window
// cannot hold back a first failure.
double lastSentTime = std::numeric_limits<double>::lowest();
int repeatCount = 0;

ON_RESET {
    lastError.reset();
    lastSentTime = std::numeric_limits<double>::lowest();
    repeatCount = 0;
}

}

void SendSaveConflict(ConflictSource source, int version, int cloudVersion, const Progress& local,
                      const Progress& cloud, SaveConflictReason reason, bool isAutoResolveToLocal) {
    Analytics::SendEvent("SaveConflict", Json::MakeObject({{"Source", EnumName(source)},
                                                           {"Version", version},
                                                           {"CloudVersion", cloudVersion},
                                                           {"LocalLevel", local.Level},
                                                           {"CloudLevel", cloud.Level},
                                                           {"LocalGems", local.Gems},
                                                           {"CloudGems", cloud.Gems},
                                                           {"Reason", EnumName(reason)},
                                                           {"IsAutoResolveToLocal", isAutoResolveToLocal}}));
    Log::Info(Format("[SaveAnalytics] SaveConflict {0} v{1}/v{2}: {3}, to local {4}", EnumName(source), version,
                     cloudVersion, EnumName(reason), isAutoResolveToLocal));
}

void SendSelectProfile(ConflictSource source, ConflictChoice choice, const Progress& local, const Progress& server) {
    Analytics::SendEvent("SelectProfile", Json::MakeObject({{"Source", EnumName(source)},
                                                            {"Select", EnumName(choice)},
                                                            {"LocalLevel", local.Level},
                                                            {"ServerLevel", server.Level},
                                                            {"LocalGems", local.Gems},
                                                            {"ServerGems", server.Gems}}));
    Log::Info(Format("[SaveAnalytics] SelectProfile {0}: {1}", EnumName(source), EnumName(choice)));
}

// An event sent without earlier repeats returns 0, which differs from nothing, so callers must
// test whether a value is present and not whether it is zero.
std::optional<int> SaveFailedTechEvent(SaveError error, int version, const std::string& message) {
    const double now = Time::Real();
    // Only the error is compared; the version and message of a held-back failure are not kept. The
    // window runs from the last sent event and repeats do not extend it: with the same error at 0,
    // 10, 59 and 61 seconds, the first is sent with 0 repeats, the next two are counted, and the
    // last is sent with 2.
    if (lastError == error && now - lastSentTime < RepeatWindow) {
        ++repeatCount;
        return std::nullopt;
    }
    // After a change of error the count still belongs to the previous one: if NoInternet was held
    // back twice, the NetworkError that follows carries a RepeatCount of 2.
    const int repeats = repeatCount;
    Analytics::SendTechEvent(
        "SaveFailed",
        Json::MakeObject(
            {{"Error", EnumName(error)}, {"Message", message}, {"Version", version}, {"RepeatCount", repeats}}));
    Log::Info(
        Format("[SaveAnalytics] SaveFailed {0} v{1}: {2} ({3} repeats)", EnumName(error), version, message, repeats));
    lastError = error;
    lastSentTime = now;
    repeatCount = 0;
    return repeats;
}

}
