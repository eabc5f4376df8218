#pragma once

#include <string>
#include <string_view>

namespace game {

class PlayerProfile;

/// The letter to support that the settings open in the player's mail program: a subject that names the player, and a
/// body with the player, the device, the version and the server, so that support can find the account.
class SupportMail {
public:
    /// What the letter tells about the player.
    struct Facts {
        std::string PlayerId;
        double RealSpend = 0.0;  ///< Real money spent in the game, in dollars.
        std::string DeviceId;
        std::string Version;
        std::string ServerName;  ///< Empty when no server is active.
        std::string RegionName;  ///< The regional proxy in use; empty when none.
        std::string SupportEmail;
    };

    /// The facts of this device and the current player.
    static Facts Current(const PlayerProfile& profile, const std::string& version);

    /// The subject, before escaping: a payer's begins with "!".
    static std::string Subject(const Facts& facts);
    /// The body, before escaping.
    static std::string Body(const Facts& facts);
    /// The "mailto:" address with the subject and the body as its fields.
    static std::string Address(const Facts& facts);

    /// Percent-encodes all but the unreserved characters, so that no text can end its field or add one.
    static std::string EscapeComponent(std::string_view text);

    /// Sends support a snapshot of the profile and opens the letter. Returns whether the mail program took it.
    static bool Send(PlayerProfile& profile, const std::string& version);
};

}
