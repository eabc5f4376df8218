#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Internet domain names.
namespace engine::DomainName {

/// The ASCII form of a domain that may be written in any script ("пример.рф" gives "xn--e1afmkfd.xn--p1ai"), by the
/// rules for internationalised domain names. Nothing when the text is no valid domain name.
std::optional<std::string> ToAscii(std::string_view domain);

}
