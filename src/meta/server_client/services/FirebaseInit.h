#pragma once

#include <functional>
#include <string>

namespace game {

/// Brings the push-messaging and crash-reporting service up once a process and gets the device's push token. Callers
/// may ask for the token before it exists; they are answered, in order, when it arrives. Where the service is not
/// available nothing starts, and those callers simply wait.
class FirebaseInit final {
public:
    using TokenCallback = std::function<void(const std::string& token)>;

    /// Starts the service once; the loading scene calls it at start-up.
    static void Init();
    /// Asks for the token once, after a successful Init.
    static void TryInitMessaging();
    /// Calls back at once when the token is known, else when it arrives.
    static void GetPushnotificationToken(TokenCallback onCompleted);

    static bool Inited();
    static bool Initializing();
    static const std::string& Token();
};

/// The game's push registration: the boot asks it to fetch the token.
class PushNotificationsRequests final {
public:
    void FetchToken();
    void RegisterForPushNotifications(const std::string& token);
};

}
