#pragma once

#include "engine/net/Http.h"
#include "engine/object/Log.h"
#include "engine/scene/Component.h"

namespace game {

/// Forwards the chosen kinds of log message to a collection service, one form post each. A post that fails is dropped
/// without a word, since a report of it would be forwarded in turn. Without an address it does nothing.
class LogglyLogs final : public Component {
public:
    /// Sees every form before it is sent, and may add fields.
    static inline Event<HttpFields&> OnHandle;

    bool EnableInRelease = false;
    bool EnableInDebug = false;
    std::string BaseAddress;  ///< Scheme and host, without a trailing slash.
    std::string Token;
    bool LogLogs = false;
    bool LogWarnings = false;
    bool LogAsserts = false;
    bool LogErrors = false;
    bool LogExceptions = false;

    bool CanLog(LogKind kind) const;
    void HandleLog(const LogMessage& message);
    /// Stopping the routine abandons the post.
    Routine SendData(HttpFields form);

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    std::string _url;  ///< Holds the token: never log it.
};

}
