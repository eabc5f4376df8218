/*
 * Turns a provider value into its name, which also keys the emulated network's stored sessions, so
 * renaming one orphans them.
 */
#include "meta/server_client/social/AuthProviderType.h"

namespace game {

std::string ToString(AuthProviderType type) {
    switch (type) {
    case AuthProviderType::Device:
        return "Device";
    case AuthProviderType::Google:
        return "Google";
    case AuthProviderType::Apple:
        return "Apple";
    case AuthProviderType::Facebook:
        return "Facebook";
    case AuthProviderType::PlayGames:
        return "PlayGames";
    }
    // A value without a case gives its number as text.
    return std::to_string(static_cast<int>(type));
}

}
