#include "meta/console/Production.h"

#include "core/assets/ConfigAssetAssetRef.h"
#include "core/services/StoreVerifier.h"
#include "engine/object/Log.h"
#include "meta/analytics/Analytics.h"
#include "meta/analytics/AnalyticsComponent.h"
#include "meta/console/ConsoleCommandBuilder.h"
#include "meta/notifications/LocalNotifications.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"

#include <stdexcept>

namespace game {

using ConsoleCommandBuilder::Command;
using ConsoleCommandBuilder::Parameter;

std::vector<Console::Method> Production::GetMethods() const {
    const std::vector<Console::Parameter> notificationParameters = {
        Parameter("text", Console::ParameterKind::Text),
        Parameter("minutes", Console::ParameterKind::Int32),
    };
    auto notification = [](const std::vector<Console::Value>& values) {
        Notification(std::get<std::string>(values[0]), std::get<std::int32_t>(values[1]));
    };
    const std::vector<Console::Parameter> useInGameParameters = {
        Parameter("playfabId", Console::ParameterKind::Text),
        Parameter("jwtToken", Console::ParameterKind::Text),
        Parameter("cloudVersion", Console::ParameterKind::Int32),
    };
    auto useInGame = [](const std::vector<Console::Value>& values) {
        UseInGame(std::get<std::string>(values[0]), std::get<std::string>(values[1]),
                  std::get<std::int32_t>(values[2]));
    };
    return {
        Command("Logs", "Enable logs", &Logs),
        Command("Link", "Deep link", &Link),
        Command("Store", "Current store", &Store),
        Command("Loaded", "Print all loaded asset refs", &Loaded),
        Command("Info", "Print analytcic info", &Info),
        Command("Notification", "Schedule notification", notificationParameters, notification),
        Command("ClearCustomNotifcations", "Clear custom notification", &ClearCustomNotifcations),
        Command("NotificationsExact", "AndroidNotificationCenter Request Exact Scheduling", &NotificationsExact),
        Command("NotificationsBattery", "AndroidNotificationCenter Request Ignore Battery Optimizations",
                &NotificationsBattery),
        Command("FlushEconomy", "Force flush economy analytics events", &FlushEconomy),
        Command("UseInGame", "Install the current profile as the save of a player id", useInGameParameters, useInGame),
        HelpMethod(),
    };
}

void Production::Logs() {
    if (class Console* console = Console::Instance()) {
        console->SubscribeToLogs();
    }
}

void Production::Link() {
    // The desktop build is never opened through an address, so the deep link is always empty.
    engine::Log::Error("");
}

void Production::Store() {
    const std::string source = StoreVerifier::GetInstallSource().value_or("");
    engine::Log::Error(source + " " + std::to_string(StoreVerifier::GetAndroidSDKVersion()));
}

void Production::Loaded() {
    ConfigAssetAssetRef::Print();
}

void Production::Info() {
    const std::optional<engine::Json> properties = Analytics::GetUserProperties();
    std::string message;
    if (properties && properties->IsObject()) {
        for (std::size_t index = 0; index < properties->Size(); ++index) {
            const engine::Json& value = properties->Items()[index];
            const std::string text = value.IsText() ? value.AsText() : value.Dump();
            message += properties->Keys()[index] + ":" + text + "\n";
        }
    }
    engine::Log::Info(message);
}

static LocalNotifications& Notifications() {
    const Handle<LocalNotifications> notifications = LocalNotifications::Instance();
    if (!notifications) {
        throw std::runtime_error("No local notifications component");
    }
    return *notifications;
}

void Production::Notification(const std::string& text, int minutes) {
    Notifications().AddCustomNotification(text, minutes);
}

void Production::ClearCustomNotifcations() {
    Notifications().RemoveAllCustomNotifications();
}

void Production::NotificationsExact() {
    Notifications().RequestExactScheduling();
}

void Production::NotificationsBattery() {
    Notifications().RequestIgnoreBatteryOptimizations();
}

void Production::FlushEconomy() {
    if (!Profile()) {
        throw std::runtime_error("No player profile");
    }
    Profile()->Analytic().ForceFlushBatchedEvents();
    engine::Log::Info("Economy events flushed");
}

/// Saves the current progress and installs it as the device's save of that player id, which the game then reloads.
void Production::UseInGame(const std::string& playfabId, const std::string& jwtToken, int cloudVersion) {
    const Ref<PlayerProfile> profile = IGetCurrentPlayer::Profile();
    if (!profile) {
        throw std::runtime_error("Player profile not loaded");
    }
    if (playfabId.empty()) {
        throw std::runtime_error("A player id is needed");
    }
    const Ref<ProfileModel> record(&profile->Save());
    record->UseInGame(playfabId, jwtToken, cloudVersion);
    engine::Log::Info("Profile installed as the save of " + playfabId);
}

}
