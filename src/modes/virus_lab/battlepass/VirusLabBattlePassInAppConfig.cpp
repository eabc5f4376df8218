/*
 * Names purchases of the lab's pass for analytics and applies a completed one to the current
 * player's pass. The payload carries the track's number in decimal, and both uses read it through
 * ParseNumber.
 */
#include "modes/virus_lab/battlepass/VirusLabBattlePassInAppConfig.h"

#include "engine/reflect/Describe.h"
#include "engine/reflect/EnumInfo.h"
#include "meta/battlepass/BattlePassRewardType.h"
#include "modes/virus_lab/battlepass/VirusLabPartBattlePass.h"
#include "modes/virus_lab/state/VirusLabComponent.h"

#include <charconv>

namespace game {

DESCRIBE(VirusLabBattlePassInAppConfig, ConfigAssetWithInApp) {}

namespace {

// The whole payload must be a number: "1" passes, while "1a", " 1" and an empty string fail. Use
// the value only on true, since "1a" still stores 1 before failing.
bool ParseNumber(const std::string& payload, int& value) {
    const char* end = payload.data() + payload.size();
    const auto [rest, error] = std::from_chars(payload.data(), end, value);
    return error == std::errc{} && rest == end;
}

// Relies on Free and Premium2 being the lowest and highest values of the enum.
bool IsTrack(int value) {
    return value >= static_cast<int>(BattlePassRewardType::Free) &&
           value <= static_cast<int>(BattlePassRewardType::Premium2);
}

}

std::string VirusLabBattlePassInAppConfig::GetAnalyticsId(const std::string&) const {
    return "VirusLabBattlePass";
}

std::string VirusLabBattlePassInAppConfig::GetAnalyticsIdDetails(const std::string& payload) const {
    int value = 0;
    if (!ParseNumber(payload, value)) {
        return ConfigAssetWithInApp::GetAnalyticsIdDetails(payload);
    }
    if (!IsTrack(value)) {
        return std::to_string(value);
    }
    return std::string(engine::EnumName(static_cast<BattlePassRewardType>(value)));
}

void VirusLabBattlePassInAppConfig::CompleteUnhandledPurchase(const Purchaser::Purchase& purchase) {
    int value = 0;
    VirusLabComponent* virusLab = VirusLabComponent::Current();
    // Without a current lab or a readable number, the pass is left unchanged.
    if (!virusLab || !ParseNumber(purchase.Payload, value)) {
        return;
    }
    virusLab->BattlePass().SetPass(static_cast<BattlePassRewardType>(value));
}

}
