#include "server/SocialLogins.h"

#include <algorithm>
#include <array>

namespace server::SocialLogins {

namespace {

constexpr std::string_view Prefix = "emulated_";
constexpr std::array<std::string_view, 5> Names = {"Device", "Google", "Apple", "Facebook", "PlayGames"};

bool SameLetters(std::string_view left, std::string_view right) {
    return std::ranges::equal(left, right, [](char a, char b) { return std::tolower(a) == std::tolower(b); });
}

bool NamesProvider(std::string_view type, int provider) {
    return SameLetters(type, Names[provider]) || type == std::to_string(provider);
}

bool IsUserId(std::string_view user) {
    return !user.empty() && user.size() <= 128 && std::ranges::all_of(user, [](unsigned char character) {
        return std::isalnum(character) || character == '_' || character == '-' || character == '.';
    });
}

}

std::optional<std::string> VerifiedUser(int provider, std::string_view token) {
    if (provider <= Device || provider > PlayGames || !token.starts_with(Prefix)) {
        return std::nullopt;
    }
    token.remove_prefix(Prefix.size());
    std::size_t separator = token.find('_');
    if (separator == std::string_view::npos || !NamesProvider(token.substr(0, separator), provider)) {
        return std::nullopt;
    }
    std::string_view user = token.substr(separator + 1);
    if (!IsUserId(user)) {
        return std::nullopt;
    }
    return std::string(user);
}

}
