/*
 * Plays a sign-in service whose sessions are made from a typed user id. InitCore brings back a
 * stored session. OpenSessionCore asks for an id through AskText, and Confirm builds the token and
 * writes both to EmulatedSocialStorage. CloseSessionCore clears both and removes the stored entry,
 * so a later InitCore finds no session.
 */
#include "meta/server_client/social/EmulatedSocialNetwork.h"

#include "engine/format/Format.h"
#include "engine/format/Text.h"
#include "engine/object/Log.h"
#include "engine/object/Statics.h"
#include "meta/server_client/social/EmulatedLoginPopupUI.h"
#include "meta/server_client/social/EmulatedSocialStorage.h"
#include "platform/credentials/CredentialStore.h"
#include "presentation/widgets/InputBlockerUI.h"

namespace game {

using engine::Format;

EmulatedSocialNetwork::TextInput EmulatedSocialNetwork::AskText = &EmulatedLoginPopupUI::Ask;

// AskText can be replaced from outside, so a reset puts the game's own popup back.
ON_RESET {
    EmulatedSocialNetwork::AskText = &EmulatedLoginPopupUI::Ask;
}

EmulatedSocialNetwork::EmulatedSocialNetwork(AuthProviderType type, std::string initialUserId) : _type(type) {
    _userId = std::move(initialUserId);
}

// PlayGames with the user id "42" gives "emulated_playgames_42".
std::string EmulatedSocialNetwork::MakeToken(AuthProviderType type, const std::string& userId) {
    return EmulatedPrefix + engine::Text::ToLower(ToString(type)) + "_" + userId;
}

// The tokens are credentials that the server accepts: the logs name the user, never the token.
void EmulatedSocialNetwork::InitCore(std::function<void(bool, bool, bool)> onCompleted) {
    SetInitialized(true);
    const auto stored = EmulatedSocialStorage::Get(_type);
    // An entry with an empty token is no session, though OpenSessionCore still offers its user id
    // as the default text. On this path _userId keeps the value given to the constructor.
    if (!stored || stored->Token.empty()) {
        engine::Log::Info(Format("[EmulatedSocialNetwork] {0} initialized (no saved session)", TypeName()));
        onCompleted(true, false, false);
        return;
    }
    _userId = stored->UserId;
    _token = stored->Token;
    engine::Log::Info(
        Format("[EmulatedSocialNetwork] {0} initialized with restored session. UserId={1}", TypeName(), _userId));
    onCompleted(true, true, true);
}

void EmulatedSocialNetwork::OpenSessionCore(std::function<void(bool)> onCompleted) {
    if (IsSessionOpened()) {
        engine::Log::Info(Format("[EmulatedSocialNetwork] {0} session already opened", TypeName()));
        onCompleted(true);
        return;
    }
    const auto stored = EmulatedSocialStorage::Get(_type);
    const std::string defaultText = stored && !stored->UserId.empty() ? stored->UserId : CredentialStore::DeviceId();
    // The caller's hold of the input blocker is let go while the popup asks, and taken again after.
    const bool held = InputBlockerUI::IsShown();
    if (held) {
        InputBlockerUI::Hide();
    }
    AskText(Format("Enter {0} User ID", TypeName()), defaultText,
            [this, held, alive = std::weak_ptr<bool>(_alive),
             onCompleted = std::move(onCompleted)](std::optional<std::string> text) {
                // Done before the check of the adapter, because the blocker must come back even
                // when the adapter is gone. It uses only captured values, not members.
                if (held) {
                    InputBlockerUI::Show();
                }
                // The popup can outlive this object. Everything below uses its members, so an
                // expired pointer ends here, still with an answer to the caller.
                if (alive.expired()) {
                    onCompleted(false);
                    return;
                }
                if (!text) {
                    engine::Log::Info(Format("[EmulatedSocialNetwork] {0} login CANCELLED", TypeName()));
                    onCompleted(false);
                    return;
                }
                Confirm(*text, onCompleted);
            });
}

void EmulatedSocialNetwork::Confirm(const std::string& text, const std::function<void(bool)>& onCompleted) {
    // Confirming an empty text is not a cancel: the device id becomes the user id and the login
    // succeeds.
    _userId = text.empty() ? CredentialStore::DeviceId() : text;
    _token = MakeToken(_type, _userId);
    EmulatedSocialStorage::Set(_type, _userId, _token);
    engine::Log::Info(Format("[EmulatedSocialNetwork] {0} login SUCCESS. UserId={1}", TypeName(), _userId));
    onCompleted(true);
}

void EmulatedSocialNetwork::CloseSessionCore(std::function<void()> onCompleted) {
    _token.clear();
    _userId.clear();
    // This also drops the remembered user id, so the next OpenSessionCore suggests the device id.
    EmulatedSocialStorage::Remove(_type);
    engine::Log::Info(Format("[EmulatedSocialNetwork] {0} session closed", TypeName()));
    onCompleted();
}

}
