#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

/// The outside payment provider that serves a player; the number is what the purchase books and the routing
/// configuration keep.
enum class RuPaymentProvider : int32_t {
    None = 0,
    Yookassa = 1,
    Xsolla = 2,
    RuStore = 3,
};

/// The names of the providers, which are also their feature names in the server's disabled list and in analytics.
namespace RuPaymentProviders {

/// Empty for None and any undefined value.
std::string Name(RuPaymentProvider provider);
/// The member that the text names exactly, by name or by its decimal number; None otherwise.
RuPaymentProvider Parse(std::string_view text);

}

}
