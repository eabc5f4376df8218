/*
 * Answers for the payments SDK on a platform without it: its client reports an error from within
 * the call itself, and asking for payment events throws.
 */
#include "meta/payments/XsollaSdk.h"

#include "engine/object/Statics.h"

#include <stdexcept>

namespace game {

namespace {

/// The client of a platform without the SDK: it never becomes ready.
class AbsentClient final : public XsollaSdk::IClient {
public:
    void Initialize(std::function<void(const std::string& error)> completed) override {
        completed("The payments SDK is not available on this platform");
    }
    void Purchase(const std::string&, const std::string&,
                  std::function<void(const std::string& error)> completed) override {
        completed("The payments SDK is not available on this platform");
    }
};

Ref<XsollaSdk> sdk;

ON_RESET {
    sdk = nullptr;
}

}

Ref<XsollaSdk::IClient> XsollaSdk::CreateClient(const ClientConfig&) {
    return New<AbsentClient>();
}

void XsollaSdk::StartPaymentEvents(std::function<void(PaymentEvent event)>) {
    throw std::runtime_error("no payment events without the SDK");
}

// Made on first use and returned by reference, so assigning to the result replaces the SDK for
// later callers; after a reset the next call makes a new one.
Ref<XsollaSdk>& XsollaSdk::Instance() {
    if (!sdk) {
        sdk = New<XsollaSdk>();
    }
    return sdk;
}

}
