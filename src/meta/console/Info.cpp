#include "meta/console/Info.h"

#include "core/services/ApplicationConfig.h"
#include "meta/analytics/Analytics.h"
#include "meta/analytics/CheckAgreements.h"
#include "meta/server_client/ServerRegistry.h"

namespace game {

static std::string BoolText(bool value) {
    return value ? "True" : "False";
}

void Info::AddValue(const std::string& label, const std::string& value) {
    Console->AddLine(label + value);
}

void Info::OnStartLate() {
    if (!Console) {
        return;
    }
    AddValue("DeviceId: ", ApplicationConfig::DeviceId());
    AddValue("IsDeveloper: ", BoolText(ApplicationConfig::IsDeveloper()));
    AddValue("Consent: ", BoolText(CheckAgreements::Consent()));
    AddValue("CollectData: ", BoolText(CheckAgreements::CanCollectData.Value()));
    AddValue("Analytics.Initialized: ", BoolText(Analytics::DebugInitialized()));
    AddValue("Analytics.DisableCounter: ", std::to_string(Analytics::DebugDisableCounter()));
    AddValue("Analytics.UserId: ", Analytics::DebugUserId());
    AddValue("Analytics.Services (" + std::to_string(Analytics::DebugServicesCount()) + "): ",
             Analytics::DebugServiceNames());
    const std::string servicesInfo = Analytics::GetServicesDebugInfo();
    if (!servicesInfo.empty()) {
        Console->AddLine(servicesInfo);
    }
    const auto proxy = ServerRegistry::ActiveRegionalProxy();
    AddValue("ActiveRegionalServer: ", proxy ? proxy->Name : std::string("<null>"));
}

}
