#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <optional>
#include <string>

namespace engine {

class TextInput;

}

namespace game {

class Button;
class ReceivedRewards;
class Text;

/// The promo-code popup of the settings: the player types a code, the server answers, and the rewards show or the
/// reason for a refusal stays in place for another try.
class PromoCodePopupUI final : public BehaviourWithPlayerProfile {
public:
    Handle<engine::TextInput> CodeInput;
    Handle<game::Button> ConfirmButton;
    Handle<Text> MessageText;              ///< Optional.
    Handle<Text> ErrorText;                ///< Optional.
    Handle<SceneObject> LoadingIndicator;  ///< Optional.
    bool IsProcessing = false;

    void OnConfirm();
    void ShowError(const std::string& message);
    void SetLoadingState(bool loading);
    void ClearError();
    void OnRedeemResult(bool success, const std::optional<std::string>& error, const Ref<ReceivedRewards>& rewards);
    void Close();
    void OnOpenDiscord();
    /// The community's link from the analytics configuration; empty: none.
    std::string DiscordUrl() const;
    void OnClose();

private:
    void WhenCreated() override;
    void WhenDestroyed() override;

    bool _blocking = false;
};

}
