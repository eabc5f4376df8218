#pragma once

#include "engine/object/Event.h"
#include "engine/reflect/TypeInfo.h"

#include <string>

namespace game {

class PlayerProfile;

/// The process-wide holder of who is playing: the current player id (kept on the device across runs), the current
/// profile, and the event raised when a login moves the device to another player. A type may derive from it as a
/// marker to reach its members unqualified; all of them are static.
class IGetCurrentPlayer {
public:
    /// The id of a device that has never logged in.
    static constexpr const char* LocalId = "Local";

    /// The current player id; "Local" on a new install.
    static std::string PlayfabId();
    /// Writes the current player id (when it differs) and flushes the store.
    static void SetPlayfabId(const std::string& playfabId);
    static bool IsLocal();

    /// The current profile; none before the boot has set one.
    static const Ref<PlayerProfile>& Profile();
    /// Publishes a profile (or none); then, for a logged-in player, gives analytics the player id.
    static void SetProfile(Ref<PlayerProfile> profile);

    /// The last device login returned another player than the kept one, who stays in use without cloud save.
    static bool PlayerIdConflict();

    /// Raised with (old id, new id, session token) when a login relinks the device to another player.
    static Event<const std::string&, const std::string&, const std::string&>& OnPlayerIdChanged();

    /// Adopts a login result and says whether it did.
    static bool OnLoggedIn(const std::string& playerId, const std::string& token, const std::string& relinkFromPlayerId,
                           bool ignoreIfNotMatched);

    /// Closes the realtime hub of the current profile; the profile stays current.
    static void Deinit();
};

}
