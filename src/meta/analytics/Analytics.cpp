/*
 * Passes calls made through static functions on to the services of the one live instance.
 * WhenStarted collects the services, and StartServices waits for the agreements, starts them and
 * sets Initialized; before that, or while DisableCounter is above zero, sending does nothing.
 * Events go through the flood guard and bring changed user properties along, while technical
 * events, purchases and ad revenue skip both steps.
 */
#include "meta/analytics/Analytics.h"

#include "core/services/TimeController.h"
#include "engine/application/Application.h"
#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/object/Statics.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/analytics/CheckAgreements.h"
#include "meta/analytics/IAnalyticService.h"

#include <algorithm>

namespace game {

DESCRIBE(EventFloodRule) {
    FIELD(Match).Optional();
    FIELD(MaxPerWindow).Optional();
    FIELD(WindowSeconds).Optional();
    FIELD(CooldownSeconds).Optional();
}

DESCRIBE(Analytics, Component) {
    FIELD(Stores).Optional();
    FIELD(FloodGuardRules).Optional();
    FIELD(FloodGuardDefaultRule);
}

Ref<Analytics::IUserProperties> Analytics::UserProperties;
std::optional<std::string> Analytics::UserId;
Handle<Analytics> Analytics::Instance;
int Analytics::DisableCounter = 0;
Event<const std::string&> Analytics::OnUserIdChanged;

// Statics keep their values when the component is destroyed, so they are cleared by hand, the
// subscribers of OnUserIdChanged included.
ON_RESET {
    Analytics::UserProperties = {};
    Analytics::UserId.reset();
    Analytics::Instance = {};
    Analytics::DisableCounter = 0;
    Analytics::OnUserIdChanged = {};
}

void Analytics::WhenCreated() {
    // The first instance stays. A later one destroys its whole scene object and sets the flag, so
    // that WhenStarted does nothing if it still runs.
    if (Instance) {
        _isDuplicate = true;
        Destroy(GetSceneObject());
        return;
    }
    Instance = this;
    // The guard is given the address of the rule list, not a copy, so the list has to stay where
    // it is.
    FloodGuard = std::make_unique<EventFloodGuard>(FloodGuardDefaultRule, &FloodGuardRules);
    Application::OnLowMemory().Add(this, &Analytics::OnLowMemory);
}

void Analytics::OnLowMemory() {
    SendTechEvent("LowMemory");
}

void Analytics::CollectServices() {
    for (const Handle<IAnalyticService>& service : GetComponents<IAnalyticService>()) {
        // The interface has no component switch of its own, hence the cast. A service that is not
        // a component cannot be switched off this way and counts as on.
        const auto* component = dynamic_cast<const Component*>(service.Get());
        const bool isSwitchedOff = component && !component->IsEnabled();
        if (service->Enabled() && !isSwitchedOff) {
            Services.push_back(service);
        }
    }
}

/// The services are collected here rather than at creation, when the components after this one on the object may
/// not be there yet.
void Analytics::WhenStarted() {
    if (_isDuplicate) {
        return;
    }
    CollectServices();
    StartRoutine(StartServices());
}

void Analytics::WhenDestroyed() {
    CheckAgreements::OnConsentChanged.Remove(this, &Analytics::OnConsentChanged);
    Application::OnLowMemory().Remove(this, &Analytics::OnLowMemory);
}

Routine Analytics::StartServices() {
    while (!CheckAgreements::Completed()) {
        co_yield NextFrame;
    }
    // Subscribed only once the agreements are complete, so no service gets a consent update while
    // the wait is still on.
    CheckAgreements::OnConsentChanged.Add(this, &Analytics::OnConsentChanged);
    const std::vector<Handle<IAnalyticService>> failed = InitServices();
    // Has to come before the calls below, because each of them checks IsInited and would otherwise
    // send nothing.
    Initialized = true;
    // An id set before the start was only stored, and is handed to the services now. This raises
    // OnUserIdChanged again, so its listeners may hear the same id twice.
    if (UserId && !UserId->empty()) {
        SetUserId(*UserId);
    }
    ReportAgreements();
    // Reported last, through the services that did start; the failed ones have already left the
    // list.
    for (const Handle<IAnalyticService>& service : failed) {
        SendTechEvent("AnalyticServiceInitFailed", Json::MakeObject({{"Service", service->Id()}}));
    }
}

/// Starts each service; those that throw leave the list and are handed back.
std::vector<Handle<IAnalyticService>> Analytics::InitServices() {
    std::vector<Handle<IAnalyticService>> failed;
    for (const Handle<IAnalyticService>& service : Services) {
        if (!Guard([&] { service->Init(); })) {
            failed.push_back(service);
        }
    }
    // Removal waits until the loop is over, since erasing from the vector inside it would break
    // the iteration.
    std::erase_if(Services, [&](const Handle<IAnalyticService>& service) {
        return std::ranges::find(failed, service) != failed.end();
    });
    return failed;
}

void Analytics::OnConsentChanged() {
    // Each service has its own Guard, so one that throws does not keep the others from hearing
    // about the new consent.
    for (const Handle<IAnalyticService>& service : Services) {
        Guard([&] { service->UpdateConsent(); });
    }
    ReportAgreements();
}

void Analytics::ReportAgreements() {
    Json state;
    if (CheckAgreements::TryGetStateToReport(state)) {
        SendEvent("Agreements", state);
    }
}

// Initialized stays true during a Disable; the counter alone closes the door, so Enable needs no
// new start.
bool Analytics::IsInited() {
    return Instance && Instance->Initialized && DisableCounter == 0;
}

void Analytics::SendEvent(const std::string& name) {
    if (IsInited()) {
        Instance->Deliver(name, nullptr, {});
    }
}

void Analytics::SendEvent(const std::string& name, const Json& parameters, const std::string& serviceId) {
    if (IsInited()) {
        Instance->Deliver(name, &parameters, serviceId);
    }
}

void Analytics::Deliver(const std::string& name, const Json* parameters, const std::string& serviceId) {
    // The flood report skips the guard. Otherwise it could be silenced itself, or lead to another
    // report from inside PassesFloodGuard.
    if (name != FloodEventName && !PassesFloodGuard(name)) {
        return;
    }
    Guard([&] {
        // Properties go first, so that the services have the current ones when the event arrives.
        // They go to every service, even if the event is meant for one.
        PushUserProperties();
        for (const Handle<IAnalyticService>& service : Services) {
            if (!serviceId.empty() && serviceId != service->Id()) {
                continue;
            }
            if (parameters) {
                service->SendEvent(name, *parameters);
            } else {
                service->SendEvent(name);
            }
        }
    });
}

/// False when the name is silenced; the start of a silence is reported as a flood.
bool Analytics::PassesFloodGuard(const std::string& name) {
    const EventFloodGuard::Verdict verdict = FloodGuard->Check(name, TimeController::Instance().Timestamp());
    if (verdict.Decision == EventFloodGuard::FloodDecision::Suppressed) {
        return false;
    }
    if (verdict.Decision == EventFloodGuard::FloodDecision::SuppressStart) {
        Log::Error(
            Format("[Analytics] event '{0}' flooded ({1} in window) — suppressing for cooldown", name, verdict.Count));
        // Calls back into Deliver, where the name of the report skips the guard, so the recursion
        // ends after one step. The event that started the silence is itself dropped.
        SendEvent(FloodEventName, Json::MakeObject({{"Event", name}, {"Count", verdict.Count}}));
        return false;
    }
    return true;
}

void Analytics::PushUserProperties() {
    if (!UserProperties) {
        return;
    }
    // Unforced, so nothing comes back while the properties are unchanged, and most events cost no
    // extra call to the services.
    const std::optional<Json> properties = UserProperties->GetProperties(false);
    if (!properties) {
        return;
    }
    for (const Handle<IAnalyticService>& service : Services) {
        service->SetUserProperties(*properties);
    }
}

void Analytics::SendTechEvent(const std::string& name, const Json& parameters) {
    if (!IsInited()) {
        return;
    }
    Guard([&] {
        for (const Handle<IAnalyticService>& service : Instance->Services) {
            service->SendTechEvent(name, parameters);
        }
    });
}

void Analytics::Purchase(const AnalyticsPurchaseInfo& purchase) {
    if (!IsInited()) {
        return;
    }
    // Without a provider the install source is unknown, so the purchase is not reported.
    if (!UserProperties) {
        return;
    }
    const std::vector<std::string>& stores = Instance->Stores;
    // The install source has to be listed in Stores; with an empty list no purchase is reported.
    if (std::ranges::find(stores, UserProperties->InstallSource()) == stores.end()) {
        return;
    }
    Guard([&] {
        for (const Handle<IAnalyticService>& service : Instance->Services) {
            service->Purchase(purchase);
        }
    });
}

void Analytics::AdsRevenue(const AnalyticsAdsRevenueInfo& revenue) {
    if (!IsInited()) {
        return;
    }
    for (const Handle<IAnalyticService>& service : Instance->Services) {
        service->AdsRevenue(revenue);
    }
}

// The id is stored and announced even before the start or during a Disable. StartServices later
// passes the stored one on.
void Analytics::SetUserId(const std::string& userId) {
    UserId = userId;
    OnUserIdChanged.Raise(userId);
    if (!IsInited()) {
        return;
    }
    for (const Handle<IAnalyticService>& service : Instance->Services) {
        service->SetUserId(userId);
    }
}

void Analytics::SetUserProperties(Ref<IUserProperties> provider) {
    UserProperties = std::move(provider);
}

std::optional<Json> Analytics::GetUserProperties() {
    if (!UserProperties) {
        return std::nullopt;
    }
    return UserProperties->GetProperties(true);
}

void Analytics::RefreshEnabledServices() {
    if (!Instance) {
        return;
    }
    // Only takes services out. One that is enabled again comes back when a new instance collects
    // its services.
    std::erase_if(Instance->Services, [](const Handle<IAnalyticService>& service) { return !service->Enabled(); });
}

// Calls nest: after two calls to Disable, sending resumes only with the second Enable.
void Analytics::Disable() {
    ++DisableCounter;
}

void Analytics::Enable() {
    // A surplus Enable is ignored; a negative counter would keep IsInited false and cancel out a
    // later Disable.
    if (DisableCounter > 0) {
        --DisableCounter;
    }
}

bool Analytics::DebugInitialized() {
    return Instance && Instance->Initialized;
}

int Analytics::DebugServicesCount() {
    // -1 means there is no instance, while 0 means an instance without services.
    return Instance ? static_cast<int>(Instance->Services.size()) : -1;
}

std::string Analytics::DebugServiceNames() {
    if (!Instance) {
        return "<null>";
    }
    std::string names;
    for (const Handle<IAnalyticService>& service : Instance->Services) {
        names += names.empty() ? "" : ",";
        names += service->Id();
    }
    return names;
}

std::string Analytics::DebugUserId() {
    return UserId ? *UserId : "<null>";
}

std::string Analytics::GetServicesDebugInfo() {
    if (!Instance) {
        return {};
    }
    std::string lines;
    for (const Handle<IAnalyticService>& service : Instance->Services) {
        const std::string info = service->DebugInfo();
        // A service with nothing to tell gets no line, and no line break either.
        if (info.empty()) {
            continue;
        }
        lines += lines.empty() ? "" : "\n";
        lines += service->Id() + ": " + info;
    }
    return lines;
}

}
