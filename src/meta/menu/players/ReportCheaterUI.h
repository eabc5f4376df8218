#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"
#include "presentation/widgets/CloseButton.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

class Button;
class ButtonSwitch;

/// The popup in which the player reports another player for cheating: a fixed set of reasons as switches, sent with
/// the reported player and the place the player was seen.
class ReportCheaterUI final : public BehaviourWithPlayerProfile, public CloseButton::IHandler {
public:
    /// A reason the player can pick; the id is what the server receives.
    struct Reason {
        Handle<ButtonSwitch> Switch;
        std::string Id;
    };

    std::vector<Reason> Reasons;
    Handle<Button> SendButton;
    std::vector<std::string> Selected;  ///< In the order they were switched on.
    std::string PlayfabId;
    std::string Source;
    std::function<void()> OnSent;

    /// Shows the popup afresh for the player; an empty source reads "Unknown".
    void Init(const std::string& playfabId, const std::string& source, std::function<void()> onSent);
    void Toggle(const Handle<ButtonSwitch>& reasonSwitch, const std::string& reasonId);
    void Send();
    /// Closes the popup.
    void Close() override;
    /// The selected reasons in the order of Reasons.
    std::vector<std::string> OrderedSelection() const;

private:
    void WhenCreated() override;
    static void OnReported(bool success, const std::function<void()>& onSent);
};

}
