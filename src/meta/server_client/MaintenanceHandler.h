#pragma once

#include "engine/object/Handle.h"
#include "engine/object/Object.h"
#include "meta/server_client/ServerHttpRequests.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace game {

class SystemMessageUI;
struct VersionResponse;

/// Turns the envelope of server replies into what the player sees and what stops: a maintenance message, a forced
/// update, a remote kill and the disabled features. The last state is kept in the preferences, so that it holds while
/// the device is offline. One instance lives for the whole process.
class MaintenanceHandler final : public Object {
public:
    static constexpr const char* MaintenanceMessageKey = "CHECK_MAINTENANCE_MESSAGE";
    static constexpr const char* RequiredClientVersionKey = "CHECK_MAINTENANCE_REQUIRED_VERSION";
    static constexpr const char* DisabledFeaturesKey = "CHECK_MAINTENANCE_DISABLED_FEATURES";
    static constexpr const char* ExecutedKillTokenKey = "CHECK_MAINTENANCE_KILL_TOKEN";
    static constexpr const char* KillFallbackMessageKey = "maintainance_message";
    /// The template of the box that asks for an update.
    static constexpr const char* ForceUpdateTemplateName = "ForceUpdateUI";
    static constexpr char DisabledFeaturesSeparator = '\n';
    static constexpr const char* KillFallbackText = "The game is temporarily unavailable. Please try again later.";

    static MaintenanceHandler& Instance();

    /// A maintenance message, a forced update or a kill is in force; boot and the main menu wait while it holds.
    bool UnderMaintenance() const { return _underMaintenance; }
    void SetUnderMaintenance(bool underMaintenance) { _underMaintenance = underMaintenance; }

    /// The version check; the completion always runs, also without a reply.
    void Check(std::function<void()> completion = {});
    void ApplyServerInfo(const VersionResponse& response);

    static bool IsFeatureDisabled(const std::string& feature);
    static const std::set<std::string>& GetDisabledFeatures();
    /// True when both versions parse and the application's own is lower.
    static bool RequiresClientUpdate(const std::string& version);
    /// Dotted numbers compared part by part; false when either does not parse.
    static bool IsVersionLower(const std::string& version, const std::string& than);

    /// The box on screen, if any.
    Handle<SystemMessageUI> ActiveMessage() const { return _activeMessage; }

private:
    void LoadFromPrefs();
    bool ShowMaintenanceMessage(const std::string& message, const std::string& version);
    bool ApplyDisabledFeatures(const std::optional<std::vector<std::string>>& features);
    void HandleRemoteKill(const std::string& token, const std::string& message, bool hard);
    void ShowForcedUpdate();
    void ShowClosingMessage(const std::string& text);
    static std::string ResolveKillText(const std::string& message);
    static void SaveProfileAndQuit();

    bool _underMaintenance = false;
    Handle<SystemMessageUI> _activeMessage;
    Ref<ServerHttpRequests> _requests = New<ServerHttpRequests>();
    bool _loadedFromPrefs = false;
    std::string _savedMaintenanceMessage;
    std::string _savedRequiredClientVersion;
};

}
