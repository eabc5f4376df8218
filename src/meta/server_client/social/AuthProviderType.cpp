#include "meta/server_client/social/AuthProviderType.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE_ENUM(AuthProviderType, Device, Google, Apple, Facebook, PlayGames);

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
    return std::to_string(static_cast<int>(type));
}

}
