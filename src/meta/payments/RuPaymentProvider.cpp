/*
 * Converts payment providers to text and back. Parse compares against the texts from Name first
 * and then tries a decimal number, so a provider's name always parses back to that provider.
 */
#include "meta/payments/RuPaymentProvider.h"

#include <charconv>

namespace game {

std::string RuPaymentProviders::Name(RuPaymentProvider provider) {
    switch (provider) {
    case RuPaymentProvider::Yookassa:
        return "Yookassa";
    case RuPaymentProvider::Xsolla:
        return "Xsolla";
    case RuPaymentProvider::RuStore:
        return "RuStore";
    default:
        return {};
    }
}

RuPaymentProvider RuPaymentProviders::Parse(std::string_view text) {
    for (RuPaymentProvider provider : {RuPaymentProvider::None, RuPaymentProvider::Yookassa, RuPaymentProvider::Xsolla,
                                       RuPaymentProvider::RuStore}) {
        // None is spelt out here because Name gives an empty text for it.
        if (text == (provider == RuPaymentProvider::None ? std::string("None") : Name(provider))) {
            return provider;
        }
    }
    int32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number in the enum's range: 3 gives RuStore, while 3x, 4 and an
    // empty text give None. The upper bound has to follow the enum's last member.
    if (error != std::errc() || end != text.data() + text.size() || number < 0 || number > 3) {
        return RuPaymentProvider::None;
    }
    return static_cast<RuPaymentProvider>(number);
}

}
