#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"
#include "meta/server_client/social/AuthProviderType.h"
#include "presentation/widgets/CloseButton.h"

#include <string>
#include <vector>

namespace engine {

class Label;

}

namespace game {

class Button;
class ISocialNetwork;
class SocialLinkManager;
class SocialNetworks;

/// Ties the progress to a social account: one link button, and where the template has one an unlink button, for each
/// network that this device offers.
class GameSettingsSaveProgressPopup final : public BehaviourWithPlayerProfile, public CloseButton::IHandler {
public:
    /// The buttons of one network.
    struct SocialButtonViewData {
        AuthProviderType Type = AuthProviderType::Device;
        Handle<game::Button> Button;
        Handle<Label> Text;
        Handle<game::Button> DisconnectButton;  ///< Optional.
        Handle<Label> DisconnectText;
        std::string LoginKey;
        std::string LooutKey;
    };

    std::vector<SocialButtonViewData> _socialButtonViewDatas;

    static SocialNetworks* Networks();
    static SocialLinkManager* LinkManager();
    /// Whether any of the rows can be linked or unlinked on this device.
    bool HaveAvailableNetwork() const;

    static bool CanLink(const SocialButtonViewData& row);
    static bool CanUnlink(const SocialButtonViewData& row);
    static void RefreshButtonsVisibility(const SocialButtonViewData& row);
    static void InitButtonText(const SocialButtonViewData& row);
    void RefreshLocalizationContent();
    void SocialLogin(AuthProviderType type);
    void SocialLogout(AuthProviderType type);
    void Close() override;

private:
    static bool IsAvailable(AuthProviderType type);
    static bool IsLinked(AuthProviderType type);
    void OnLinked(AuthProviderType type, LinkSocialResult result);
    void ShowNoConnection();

    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDestroyed() override;
};

}
