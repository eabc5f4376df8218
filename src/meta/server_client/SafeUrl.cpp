/*
 * Judges a server address by its text alone, without resolving any name. IsAllowed first refuses
 * control characters and a missing host, then accepts https for any host, and http only when the
 * host cut out by HostOf is loopback.
 */
#include "meta/server_client/SafeUrl.h"

#include "engine/format/Text.h"

#include <algorithm>

namespace game::SafeUrl {

namespace {

// Without "://" the result is empty, which leaves HostOf empty and makes IsAllowed refuse the
// address.
std::string_view AfterScheme(std::string_view url) {
    const std::size_t scheme = url.find("://");
    return scheme == std::string_view::npos ? std::string_view() : url.substr(scheme + 3);
}

// Where char is signed, bytes of 0x80 and up would be negative and pass for control characters
// without the cast.
bool HasControlCharacter(std::string_view url) {
    return std::ranges::any_of(
        url, [](char character) { return static_cast<unsigned char>(character) < 0x20 || character == 0x7F; });
}

bool HasScheme(std::string_view url, std::string_view scheme) {
    return url.size() >= scheme.size() && engine::Text::EqualsIgnoreCase(url.substr(0, scheme.size()), scheme);
}

// The fallback of 256 makes an unparsable part fail the range test: "255" passes, "256" and "0255"
// do not.
bool IsOctet(const std::string& part) {
    const bool digits = std::ranges::all_of(part, [](char digit) { return digit >= '0' && digit <= '9'; });
    return digits && !part.empty() && part.size() <= 3 && engine::Text::ParseInt(part).value_or(256) <= 255;
}

/// An IPv4 address of 127.0.0.0/8, written as four numbers.
bool IsLoopbackAddress(std::string_view host) {
    const std::vector<std::string> parts = engine::Text::Split(host, ".");
    return parts.size() == 4 && parts[0] == "127" && std::ranges::all_of(parts, IsOctet);
}

}

// The path goes first, so that an '@' or ':' inside it is not mistaken for a user part or a port:
// "user@name:80/a@b" becomes "user@name:80", then "name:80", then "name".
std::string_view HostOf(std::string_view url) {
    std::string_view rest = AfterScheme(url);
    rest = rest.substr(0, rest.find_first_of("/?#"));
    if (const std::size_t at = rest.rfind('@'); at != std::string_view::npos) {
        rest = rest.substr(at + 1);
    }
    // A bracketed IPv6 host contains colons itself, so it must be taken whole before the port is
    // cut at the first ':'.
    if (rest.starts_with('[')) {
        const std::size_t close = rest.find(']');
        return close == std::string_view::npos ? std::string_view() : rest.substr(0, close + 1);
    }
    return rest.substr(0, rest.find(':'));
}

bool IsLoopbackHost(std::string_view host) {
    return engine::Text::EqualsIgnoreCase(host, "localhost") || host == "[::1]" || IsLoopbackAddress(host);
}

bool IsAllowed(std::string_view url) {
    if (HasControlCharacter(url) || HostOf(url).empty()) {
        return false;
    }
    if (HasScheme(url, "https://")) {
        return true;
    }
    return HasScheme(url, "http://") && IsLoopbackHost(HostOf(url));
}

}
