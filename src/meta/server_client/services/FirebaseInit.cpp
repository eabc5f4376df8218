/*
 * Starts the push service through a chain of callbacks and hands out the device's token. Init asks
 * for a dependency check; OnDependenciesChecked creates the default app and goes straight on to
 * TryInitMessaging, whose request ends in OnToken. The static methods and both callbacks share one
 * state object, where requests for the token wait until OnToken answers them.
 */
#include "meta/server_client/services/FirebaseInit.h"

#include "engine/application/Application.h"
#include "engine/object/Log.h"
#include "engine/object/Statics.h"
#include "platform/push/PushMessaging.h"

#include <vector>

namespace game {

namespace {

struct PushState {
    bool Inited = false;
    bool Initializing = false;
    std::string Token;
    std::vector<FirebaseInit::TokenCallback> TokenReceived;
    bool MessagingInited = false;
};

PushState state;

ON_RESET {
    state = {};
}

void OnDependenciesChecked(platform::PushMessaging::DependencyStatus status) {
    // Cleared on both outcomes, so after a failed check a later Init can run the check again.
    state.Initializing = false;
    if (status != platform::PushMessaging::DependencyStatus::Available) {
        state.Inited = false;
        Log::Info("[FirebaseInit] Push messaging and crash reporting are not available on this device");
        return;
    }
    platform::PushMessaging& service = platform::PushMessaging::Current();
    service.CreateDefaultApp();
    service.SetReportUncaughtExceptionsAsFatal(true);
    state.Inited = true;
    FirebaseInit::TryInitMessaging();
}

void OnToken(const std::string& token) {
    if (token.empty()) {
        Log::Warning("[FirebaseInit] The push service gave no token");
        return;
    }
    // Token is stored before the callbacks run, so one that asks for it again is answered at once
    // instead of joining the queue. Moving the queue out means a second token would not call the
    // same callbacks again.
    state.Token = token;
    const std::vector<FirebaseInit::TokenCallback> waiting = std::move(state.TokenReceived);
    state.TokenReceived.clear();
    for (const FirebaseInit::TokenCallback& callback : waiting) {
        callback(token);
    }
}

}

void FirebaseInit::Init() {
    if (state.Inited || state.Initializing) {
        return;
    }
    // Raised before the check is asked for: if the answer came within the call, raising it
    // afterwards would leave it true and block Init.
    state.Initializing = true;
    platform::PushMessaging::Current().CheckAndFixDependencies(&OnDependenciesChecked);
}

void FirebaseInit::TryInitMessaging() {
    if (!state.Inited || state.MessagingInited) {
        return;
    }
    // Marks the request, not its answer, so an empty token does not lead to a second request.
    state.MessagingInited = true;
    platform::PushMessaging::Current().GetToken(&OnToken);
}

void FirebaseInit::GetPushnotificationToken(TokenCallback onCompleted) {
    if (!state.Token.empty()) {
        onCompleted(state.Token);
        return;
    }
    state.TokenReceived.push_back(std::move(onCompleted));
}

// The push service comes up with the other services, before the first scene.
START_UP_STEP(60, FirebaseInit::Init);

bool FirebaseInit::Inited() {
    return state.Inited;
}

bool FirebaseInit::Initializing() {
    return state.Initializing;
}

const std::string& FirebaseInit::Token() {
    return state.Token;
}

void PushNotificationsRequests::FetchToken() {
    FirebaseInit::GetPushnotificationToken(
        [](const std::string& token) { PushNotificationsRequests().RegisterForPushNotifications(token); });
}

void PushNotificationsRequests::RegisterForPushNotifications(const std::string& token) {
    if (token.empty()) {
        Log::Error("Empty token");
        return;
    }
    // The game's server has no registration of push tokens, so the token stays on the device and out of the log.
    Log::Info("[PushNotifications] The device's push token is ready");
}

}
