#include "meta/server_client/SafeUrl.h"

#include "engine/format/Text.h"

namespace game::SafeUrl {

namespace {

std::string_view AfterScheme(std::string_view url) {
    const std::size_t scheme = url.find("://");
    return scheme == std::string_view::npos ? std::string_view() : url.substr(scheme + 3);
}

bool HasControlCharacter(std::string_view url) {
    for (const char character : url) {
        if (static_cast<unsigned char>(character) < 0x20 || character == 0x7F) {
            return true;
        }
    }
    return false;
}

}

std::string_view HostOf(std::string_view url) {
    std::string_view rest = AfterScheme(url);
    rest = rest.substr(0, rest.find_first_of("/?#"));
    if (const std::size_t at = rest.rfind('@'); at != std::string_view::npos) {
        rest = rest.substr(at + 1);
    }
    if (rest.starts_with('[')) {
        const std::size_t close = rest.find(']');
        return close == std::string_view::npos ? std::string_view() : rest.substr(0, close + 1);
    }
    return rest.substr(0, rest.find(':'));
}

bool IsLoopbackHost(std::string_view host) {
    return engine::Text::EqualsIgnoreCase(host, "localhost") || host.starts_with("127.") || host == "[::1]";
}

static bool HasScheme(std::string_view url, std::string_view scheme) {
    return url.size() >= scheme.size() && engine::Text::EqualsIgnoreCase(url.substr(0, scheme.size()), scheme);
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
