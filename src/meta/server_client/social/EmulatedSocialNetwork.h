#pragma once

#include "meta/server_client/social/SocialNetworkBase.h"

#include <memory>
#include <optional>

namespace game {

/// A developer network: it asks for a user id in a text popup and keeps its sessions in EmulatedSocialStorage. The
/// game server accepts its token, "emulated_<type>_<user id>", as that provider's credential.
class EmulatedSocialNetwork final : public SocialNetworkBase {
public:
    static constexpr const char* EmulatedPrefix = "emulated_";

    /// Shows a text popup with a title and a default text; the answer is empty when the player cancelled.
    using TextInput = std::function<void(const std::string& title, const std::string& defaultText,
                                         std::function<void(std::optional<std::string>)> onAnswer)>;

    /// The text popup; by default the game's own, EmulatedLoginPopupUI.
    static TextInput AskText;

    EmulatedSocialNetwork(AuthProviderType type, std::string initialUserId = {});

    AuthProviderType Type() const override { return _type; }
    static std::string MakeToken(AuthProviderType type, const std::string& userId);

protected:
    void InitCore(std::function<void(bool, bool, bool)> onCompleted) override;
    void OpenSessionCore(std::function<void(bool)> onCompleted) override;
    void CloseSessionCore(std::function<void()> onCompleted) override;

private:
    void Confirm(const std::string& text, const std::function<void(bool)>& onCompleted);
    std::string TypeName() const { return ToString(_type); }

    AuthProviderType _type;
    /// Lets a popup that answers after this adapter was replaced find it gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}
