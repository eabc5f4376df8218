#pragma once

#include "engine/object/Object.h"

#include <functional>
#include <string>

namespace game {

/// What the game asks of the pay station's mobile payments SDK: a store client made from a configuration, its
/// initialisation, a purchase by a server-issued token, and the pay station's life events. A platform without the SDK
/// keeps the stand-in, whose initialisation always fails, so that every order opens in the system browser.
class XsollaSdk : public virtual Object {
public:
    enum class PaymentEvent { Opened, Loaded, Cancelled, Completed };

    struct ClientConfig {
        std::string ProjectId;
        std::string LoginId;
        std::string AccessToken;
        bool Sandbox = false;
        bool ServerTokens = true;  ///< The server creates payment tokens; the SDK's own catalogue is not used.
    };

    class IClient : public virtual Object {
    public:
        /// The callback gets an error message, empty on success.
        virtual void Initialize(std::function<void(const std::string& error)> completed) = 0;
        virtual void Purchase(const std::string& paymentToken, const std::string& externalId,
                              std::function<void(const std::string& error)> completed) = 0;
    };

    virtual Ref<IClient> CreateClient(const ClientConfig& config);
    /// Starts the extensions manager with the events callback; may throw.
    virtual void StartPaymentEvents(std::function<void(PaymentEvent event)> onEvent);

    /// The one SDK of the process; a test or a platform layer replaces it.
    static Ref<XsollaSdk>& Instance();
};

}
