/*
 * Describes the login and social-link messages to the reflection system, so that their fields can
 * be read and written by name. The structs carry data only; a field left out here is not part of
 * the description.
 */
#include "meta/server_client/AuthMessages.h"

#include "engine/reflect/Describe.h"

namespace game {

// The names stand in the same order as the enumerators in the header, so a new enumerator needs
// its name here too.
DESCRIBE_ENUM(AuthProviderType, Device, Google, Apple, Facebook, PlayGames);

DESCRIBE_ENUM(LinkSocialResult, NewLink, SameLink, OtherLink, Error);

DESCRIBE_ENUM(ChosenAccountType, Current, Linked);

DESCRIBE(DeviceAuthRequest) {
    FIELD(DeviceId);
}

DESCRIBE(AuthResponse) {
    FIELD(Token);
    FIELD(PlayerId);
    FIELD(RelinkFromPlayerId);
}

DESCRIBE(LinkSocialRequest) {
    FIELD(ProviderType);
    FIELD(Token);
}

DESCRIBE(LinkSocialResponse) {
    FIELD(Result);
    FIELD(Jwt);
    FIELD(PlayerId);
    FIELD(ProviderUid);
    FIELD(LinkedJwt);
    FIELD(LinkedPlayerId);
    FIELD(Message);
}

// ChosenAccount starts as Current, so switching to the linked account has to be asked for
// explicitly.
DESCRIBE(RelinkSocialRequest) {
    FIELD(ProviderType);
    FIELD(Token);
    FIELD(ChosenAccount);
    FIELD(DeviceId);
}

DESCRIBE(RelinkSocialResponse) {
    FIELD(Success);
    FIELD(Jwt);
    FIELD(PlayerId);
    FIELD(ProviderUid);
    FIELD(Message);
}

DESCRIBE(UnlinkSocialRequest) {
    FIELD(ProviderType);
}

DESCRIBE(UnlinkSocialResponse) {
    FIELD(Success);
    FIELD(Message);
}

DESCRIBE(CheckSocialRequest) {
    FIELD(ProviderType);
    FIELD(Token);
}

DESCRIBE(CheckSocialResponse) {
    FIELD(Result);
    FIELD(LinkedJwt);
    FIELD(LinkedPlayerId);
}

DESCRIBE(LinkedSocialsResponse) {
    FIELD(Providers);
}

}
