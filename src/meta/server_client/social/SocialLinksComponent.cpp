/*
 * Keeps the player's social links in two places: the profile record holds each link's type and
 * provider id, and the device's credential store holds its token. Reads that return links go
 * through WithCredential, which fills the token into a copy, and token writes go through
 * StoreToken. Both build the same key from the player id and the provider type. Load empties the
 * tokens out of a record, and the two marking methods change the links and save the profile when
 * the caller asks.
 */
#include "meta/server_client/social/SocialLinksComponent.h"

#include "engine/reflect/Describe.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PlayerProfileSaver.h"
#include "platform/credentials/CredentialStore.h"

#include <algorithm>

namespace game {

DESCRIBE(SocialLinksComponent::LinkedProvider) {
    FIELD(Type);
    // Token stays a described field, so a record that arrives with a token still loads it and Load
    // can move it out.
    FIELD(Token);
    FIELD(ProviderId);
}

DESCRIBE(SocialLinksComponent::Model) {
    FIELD(LinkedProviders);
}

PROFILE_COMPONENT_WITH_MODEL(SocialLinks, SocialLinksComponent, "SocialLinks");

bool SocialLinksComponent::IsLinked(AuthProviderType type) const {
    return std::ranges::any_of(Data().LinkedProviders,
                               [type](const LinkedProvider& link) { return link.Type == type; });
}

// The result is a copy, so changing it leaves the record as it was. A link whose credential is
// missing on this device still comes back, with an empty token.
std::optional<SocialLinksComponent::LinkedProvider>
SocialLinksComponent::GetLinkedProvider(AuthProviderType type) const {
    for (const LinkedProvider& link : Data().LinkedProviders) {
        if (link.Type == type) {
            return WithCredential(link);
        }
    }
    return std::nullopt;
}

std::vector<SocialLinksComponent::LinkedProvider> SocialLinksComponent::GetLinkedProviders() const {
    std::vector<LinkedProvider> links;
    for (const LinkedProvider& link : Data().LinkedProviders) {
        links.push_back(WithCredential(link));
    }
    return links;
}

void SocialLinksComponent::MarkAsLinked(AuthProviderType type, const std::optional<std::string>& token,
                                        const std::optional<std::string>& providerId, bool save) {
    auto& links = Data().LinkedProviders;
    auto link = std::ranges::find(links, type, &LinkedProvider::Type);
    if (link == links.end()) {
        links.push_back({.Type = type, .Token = {}, .ProviderId = providerId.value_or("")});
        // A new link without a token passes an empty string, which clears any credential left
        // under the same key.
        StoreToken(type, token.value_or(""));
    } else {
        // An existing link tells none from empty: none keeps the stored credential, while an empty
        // string removes it.
        if (token) {
            StoreToken(type, *token);
        }
        if (providerId) {
            link->ProviderId = *providerId;
        }
    }
    if (save) {
        SaveProfile();
    }
}

void SocialLinksComponent::MarkAsUnlinked(AuthProviderType type, bool save) {
    const size_t removed =
        std::erase_if(Data().LinkedProviders, [type](const LinkedProvider& link) { return link.Type == type; });
    // Without a link of this type, neither the credential store nor the profile is touched.
    if (removed == 0) {
        return;
    }
    CredentialStore::Remove(CredentialKey(type));
    if (save) {
        SaveProfile();
    }
}

void SocialLinksComponent::Load() {
    for (LinkedProvider& link : Data().LinkedProviders) {
        // An empty field has to be skipped: StoreToken takes an empty token as a removal and would
        // delete the credential already stored. The token is stored before the field is cleared,
        // or it would be lost.
        if (!link.Token.empty()) {
            StoreToken(link.Type, link.Token);
            link.Token.clear();
        }
    }
}

// Player id "AB12" and a type of value 2 give "SocialLink_AB12_2". The id keeps the accounts used
// on one device apart, and renumbering the enum would leave stored tokens out of reach.
std::string SocialLinksComponent::CredentialKey(AuthProviderType type) const {
    return "SocialLink_" + Profile().PlayfabId() + "_" + std::to_string(static_cast<int>(type));
}

SocialLinksComponent::LinkedProvider SocialLinksComponent::WithCredential(const LinkedProvider& link) const {
    LinkedProvider filled = link;
    filled.Token = CredentialStore::Get(CredentialKey(link.Type)).value_or("");
    return filled;
}

void SocialLinksComponent::StoreToken(AuthProviderType type, const std::string& token) const {
    if (token.empty()) {
        CredentialStore::Remove(CredentialKey(type));
        return;
    }
    CredentialStore::Set(CredentialKey(type), token);
}

void SocialLinksComponent::SaveProfile() {
    PlayerProfileSaver::Save(&Profile().Save(), false);
}

}
