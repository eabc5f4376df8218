#pragma once

#include "engine/object/Event.h"
#include "engine/reflect/Json.h"
#include "engine/scene/Component.h"
#include "meta/analytics/AnalyticsRecords.h"
#include "meta/analytics/EventFloodGuard.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

class IAnalyticService;

/// The one door for analytics: events, technical events, purchases and ad revenue go through it to the services on
/// its scene object. Nothing flows until the player's agreements are settled; what comes earlier is dropped, except
/// the user id. A name sent too often is silenced for a while and reported as a flood.
class Analytics final : public Component {
public:
    /// What the game tells the services about the player.
    class IUserProperties : public virtual Object {
    public:
        virtual std::string InstallSource() const = 0;
        /// All properties when one changed since the last call or when forced; otherwise nothing.
        virtual std::optional<engine::Json> GetProperties(bool force) = 0;
    };

    static constexpr const char* FloodEventName = "AnalyticsFlood";

    std::vector<std::string> Stores;  ///< Install sources whose purchases are reported.
    std::vector<EventFloodRule> FloodGuardRules;
    EventFloodRule FloodGuardDefaultRule;
    std::unique_ptr<EventFloodGuard> FloodGuard;
    std::vector<Handle<IAnalyticService>> Services;
    bool Initialized = false;

    static Ref<IUserProperties> UserProperties;
    static std::optional<std::string> UserId;
    static Handle<Analytics> Instance;
    static int DisableCounter;
    static Event<const std::string&> OnUserIdChanged;

    static void SendEvent(const std::string& name);
    /// With a service id the event goes to that service alone.
    static void SendEvent(const std::string& name, const engine::Json& parameters, const std::string& serviceId = {});
    static void SendTechEvent(const std::string& name, const engine::Json& parameters = {});
    static void Purchase(const AnalyticsPurchaseInfo& purchase);
    static void AdsRevenue(const AnalyticsAdsRevenueInfo& revenue);
    static void SetUserId(const std::string& userId);
    static std::optional<std::string> CurrentUserId() { return UserId; }
    static void SetUserProperties(Ref<IUserProperties> provider);
    static std::optional<engine::Json> GetUserProperties();
    static bool IsInited();
    static void RefreshEnabledServices();
    static void Disable();
    static void Enable();

    static bool DebugInitialized();
    static int DebugDisableCounter() { return DisableCounter; }
    static int DebugServicesCount();
    static std::string DebugServiceNames();
    static std::string DebugUserId();
    static std::string GetServicesDebugInfo();

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDestroyed() override;

    void CollectServices();
    Routine StartServices();
    std::vector<Handle<IAnalyticService>> InitServices();
    void OnConsentChanged();
    void OnLowMemory();
    void ReportAgreements();
    bool PassesFloodGuard(const std::string& name);
    void PushUserProperties();
    void Deliver(const std::string& name, const engine::Json* parameters, const std::string& serviceId);

    bool _isDuplicate = false;
};

}
