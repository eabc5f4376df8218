#pragma once

#include "meta/profile/ProfileComponentBase.h"
#include "meta/server_client/AuthMessages.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

/// The social accounts linked to the player's game account, with each account's id at its provider. The saved record
/// never holds a credential: a link's token lives in the device's credential store, and the record's field is empty.
class SocialLinksComponent final : public ProfileComponentWithModel<SocialLinksComponent> {
public:
    struct LinkedProvider {
        AuthProviderType Type = AuthProviderType::Device;
        std::string Token;  ///< Empty in the saved record; filled from the credential store when read.
        std::string ProviderId;
    };

    /// Saved under "SocialLinks".
    class Model final : public ProfileComponentWithData::IData {
    public:
        std::vector<LinkedProvider> LinkedProviders;
    };

    int LinkedCount() const { return static_cast<int>(Data().LinkedProviders.size()); }
    bool IsLinked(AuthProviderType type) const;
    std::optional<LinkedProvider> GetLinkedProvider(AuthProviderType type) const;
    /// In the order they were added.
    std::vector<LinkedProvider> GetLinkedProviders() const;
    /// A none token or provider id keeps what the link has; with save, the profile is saved even when nothing changed.
    void MarkAsLinked(AuthProviderType type, const std::optional<std::string>& token,
                      const std::optional<std::string>& providerId, bool save);
    /// Saves, when asked, only if a link was removed.
    void MarkAsUnlinked(AuthProviderType type, bool save);

    /// Moves a credential that a record still holds into the credential store.
    void Load() override;

private:
    std::string CredentialKey(AuthProviderType type) const;
    LinkedProvider WithCredential(const LinkedProvider& link) const;
    void StoreToken(AuthProviderType type, const std::string& token) const;
    void SaveProfile();
};

}
