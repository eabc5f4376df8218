/*
 * Applies the state that the server sends with its replies: maintenance message, required version,
 * disabled features and remote kill. Check() asks the server; its reply goes through
 * ApplyServerInfo(), which compares it with the saved state, shows a box if needed and writes only
 * what changed. Without a reply the saved message and version decide instead. LoadFromPrefs() has
 * to run before either path, since both rely on the saved values. The boxes share one handle, so a
 * second is not opened while the first is up, and their buttons end in saving and quitting.
 */
#include "meta/server_client/MaintenanceHandler.h"

#include "engine/build_info/BuildInfo.h"
#include "engine/format/Text.h"
#include "engine/scene/Templates.h"
#include "engine/storage/Preferences.h"
#include "meta/server_client/ApplicationQuit.h"
#include "meta/server_client/ServerConnectionConfig.h"
#include "meta/server_client/ServerRegistry.h"
#include "meta/server_client/ShardSeasons.h"
#include "meta/server_client/VersionResponse.h"
#include "platform/browser/Browser.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/widgets/SystemMessageUI.h"

#include <optional>

namespace game {

namespace {

Ref<MaintenanceHandler> instance;
// No value means not read from the preferences yet, which differs from an empty set: read, and
// nothing disabled.
std::optional<std::set<std::string>> disabledFeatures;

ON_RESET {
    instance = nullptr;
    disabledFeatures.reset();
}

// Gives no value for empty text, a part that is not a number or a negative part; one bad part
// rejects the whole version.
std::optional<std::vector<int>> ParseVersion(const std::string& text) {
    if (text.empty()) {
        return std::nullopt;
    }
    std::vector<int> numbers;
    for (const std::string& part : engine::Text::Split(text, ".")) {
        const std::optional<int> number = engine::Text::ParseInt(part);
        if (!number || *number < 0) {
            return std::nullopt;
        }
        numbers.push_back(*number);
    }
    return numbers;
}

// Drops empty entries and duplicates, so an empty name never becomes a disabled feature.
std::set<std::string> SetOf(const std::vector<std::string>& entries) {
    std::set<std::string> set;
    for (const std::string& entry : entries) {
        if (!entry.empty()) {
            set.insert(entry);
        }
    }
    return set;
}

// Only ever raises changed, so one flag can gather the result of several calls and the caller
// flushes once.
void StoreIfChanged(const char* key, const std::string& value, std::string& saved, bool& changed) {
    if (value != saved) {
        engine::Preferences::SetString(key, value);
        saved = value;
        changed = true;
    }
}

}

MaintenanceHandler& MaintenanceHandler::Instance() {
    if (!instance) {
        instance = New<MaintenanceHandler>();
    }
    return *instance;
}

// Disabled features and versions

const std::set<std::string>& MaintenanceHandler::GetDisabledFeatures() {
    // The preferences are read on first use only; afterwards ApplyDisabledFeatures() keeps the set
    // and the stored text in step.
    if (!disabledFeatures) {
        const std::string stored = engine::Preferences::GetString(DisabledFeaturesKey);
        disabledFeatures = SetOf(engine::Text::Split(stored, std::string(1, DisabledFeaturesSeparator)));
    }
    return *disabledFeatures;
}

bool MaintenanceHandler::IsFeatureDisabled(const std::string& feature) {
    return !feature.empty() && GetDisabledFeatures().contains(feature);
}

bool MaintenanceHandler::IsVersionLower(const std::string& version, const std::string& than) {
    const std::optional<std::vector<int>> left = ParseVersion(version);
    const std::optional<std::vector<int>> right = ParseVersion(than);
    if (!left || !right) {
        return false;
    }
    std::vector<int> a = *left;
    std::vector<int> b = *right;
    // Pads the shorter version with zeros, so "1.2" equals "1.2.0" and is not lower. Parts compare
    // as numbers from the left: "1.9" is lower than "1.10", because 9 < 10.
    a.resize(std::max(a.size(), b.size()), 0);
    b.resize(a.size(), 0);
    return a < b;
}

bool MaintenanceHandler::RequiresClientUpdate(const std::string& version) {
    return IsVersionLower(engine::BuildInfo::Version(), version);
}

// Applying an envelope

void MaintenanceHandler::LoadFromPrefs() {
    if (_loadedFromPrefs) {
        return;
    }
    _loadedFromPrefs = true;
    GetDisabledFeatures();
    _savedMaintenanceMessage = engine::Preferences::GetString(MaintenanceMessageKey);
    _savedRequiredClientVersion = engine::Preferences::GetString(RequiredClientVersionKey);
    // Restores the state only; no box is opened here.
    _underMaintenance = !_savedMaintenanceMessage.empty() || RequiresClientUpdate(_savedRequiredClientVersion);
}

void MaintenanceHandler::ApplyServerInfo(const VersionResponse& response) {
    LoadFromPrefs();
    const std::string& message = response.M;
    const std::string& version = response.C;
    // Set anew from each envelope: an empty message with a version that needs no update lifts the
    // maintenance.
    _underMaintenance = ShowMaintenanceMessage(message, version);
    bool changed = false;
    StoreIfChanged(MaintenanceMessageKey, message, _savedMaintenanceMessage, changed);
    StoreIfChanged(RequiredClientVersionKey, version, _savedRequiredClientVersion, changed);
    // The call stands on the left of the ||, as otherwise an earlier change would skip it and the
    // features would not be applied.
    changed = ApplyDisabledFeatures(response.D) || changed;
    if (changed) {
        engine::Preferences::Flush();
    }
    // Comes after _underMaintenance is assigned above, since a soft kill sets it to true and would
    // be overwritten.
    HandleRemoteKill(response.K, response.KM, response.KH);
    ServerRegistry::OnServersToken(response.SV);
    ShardSeasons::Apply(response.SS);
}

// A message takes precedence over a forced update. The result tells whether maintenance holds,
// also when a box was already up and no new one was opened.
bool MaintenanceHandler::ShowMaintenanceMessage(const std::string& message, const std::string& version) {
    if (message.empty()) {
        if (!RequiresClientUpdate(version)) {
            return false;
        }
        if (!_activeMessage) {
            ShowForcedUpdate();
        }
        return true;
    }
    if (!_activeMessage) {
        ShowClosingMessage(TryLocalized(message));
    }
    return true;
}

bool MaintenanceHandler::ApplyDisabledFeatures(const std::optional<std::vector<std::string>>& features) {
    // An absent list counts as an empty one and so enables everything again. Sets are compared, so
    // a new order or a repeated name is no change: "b", "a", "a" equals a stored "a", "b".
    std::set<std::string> incoming = SetOf(features.value_or(std::vector<std::string>{}));
    if (incoming == GetDisabledFeatures()) {
        return false;
    }
    std::vector<std::string> names(incoming.begin(), incoming.end());
    // Not flushed here; the caller does that when this returns true.
    engine::Preferences::SetString(DisabledFeaturesKey,
                                   engine::Text::Join(std::string(1, DisabledFeaturesSeparator), names));
    disabledFeatures = std::move(incoming);
    return true;
}

void MaintenanceHandler::HandleRemoteKill(const std::string& token, const std::string& message, bool hard) {
    if (token.empty() || token == engine::Preferences::GetString(ExecutedKillTokenKey)) {
        return;
    }
    // The token is recorded and flushed before the kill is carried out, because a hard kill quits
    // the application. Otherwise the same token would act again at the next start.
    engine::Preferences::SetString(ExecutedKillTokenKey, token);
    engine::Preferences::Flush();
    if (hard) {
        SaveProfileAndQuit();
        return;
    }
    _underMaintenance = true;
    if (!_activeMessage) {
        ShowClosingMessage(ResolveKillText(message));
    }
}

// The message may be a localisation key or plain text. A result equal to the key means no
// translation: "Back at noon" without an entry is shown as it is, while an empty message falls
// back to KillFallbackText.
std::string MaintenanceHandler::ResolveKillText(const std::string& message) {
    const std::string key = message.empty() ? std::string(KillFallbackMessageKey) : message;
    std::string text = TryLocalized(key);
    if (text != key) {
        return text;
    }
    return message.empty() ? std::string(KillFallbackText) : message;
}

// The boxes

void MaintenanceHandler::ShowForcedUpdate() {
    SystemMessageUI::Message box;
    box.MainText = Localized("UpdateApplicationMessage");
    box.Caption = Localized("NewVersion");
    box.OkButtonText = Localized("Update");
    box.CustomUI = Templates::Require(ForceUpdateTemplateName)->GetComponent<SystemMessageUI>();
    box.YesAction = [] {
        // The page is opened first, as the next call ends the application.
        Browser::OpenUrl(ServerConnectionConfig::Instance().UpdateUrl());
        SaveProfileAndQuit();
    };
    _activeMessage = SystemMessageUI::Show(box);
}

void MaintenanceHandler::ShowClosingMessage(const std::string& text) {
    _activeMessage = SystemMessageUI::Show(text, Localized("common.close"), [] { SaveProfileAndQuit(); });
}

void MaintenanceHandler::SaveProfileAndQuit() {
    ApplicationQuit::SaveLocallyAndQuit();
}

// The version check

void MaintenanceHandler::Check(std::function<void()> completion) {
    LoadFromPrefs();
    // A weak handle, so that a late reply does not touch a handler that is gone.
    Handle<MaintenanceHandler> self(this);
    _requests->CheckServer(
        [self, completion = std::move(completion)](const VersionResponse* reply, bool) {
            if (!self) {
                return;
            }
            // The reply itself decides, not the success flag, which is left unread.
            if (reply) {
                self->ApplyServerInfo(*reply);
            } else {
                self->_underMaintenance =
                    self->ShowMaintenanceMessage(self->_savedMaintenanceMessage, self->_savedRequiredClientVersion);
            }
            if (completion) {
                completion();
            }
        },
        -1);
}

}
