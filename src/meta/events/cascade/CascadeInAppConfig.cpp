/*
 * Reads a sale number out of a purchase payload to pick the analytics names, and finishes a
 * purchase that completes outside the screen by opening the track on the profile and showing what
 * that returned.
 */
#include "meta/events/cascade/CascadeInAppConfig.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "meta/events/cascade/CascadeComponent.h"
#include "meta/menu/UI.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/ReceivedRewards.h"

#include <charconv>

namespace game {

DESCRIBE(CascadeInAppConfig, ConfigAssetWithInApp) {}

int CascadeInAppConfig::SaleOf(const std::string& payload) {
    int sale = 0;
    const char* begin = payload.data();
    const char* end = begin + payload.size();
    const auto [last, error] = std::from_chars(begin, end, sale);
    // The whole payload has to be one number of at least 1: "2" gives 2, while an empty text,
    // "2x", "0" and a number too large for int all give 0, which the analytics methods take as no
    // sale.
    if (error != std::errc() || last != end || sale < 1) {
        return 0;
    }
    return sale;
}

std::string CascadeInAppConfig::GetAnalyticsId(const std::string& payload) const {
    if (SaleOf(payload) > 0) {
        return "Cascade";
    }
    return ConfigAssetWithInApp::GetAnalyticsId(payload);
}

std::string CascadeInAppConfig::GetAnalyticsIdDetails(const std::string& payload) const {
    const int sale = SaleOf(payload);
    if (sale > 0) {
        return engine::Format("Sale{0}", sale);
    }
    return ConfigAssetWithInApp::GetAnalyticsIdDetails(payload);
}

void CascadeInAppConfig::CompleteUnhandledPurchase(const Purchaser::Purchase&) {
    const Ref<PlayerProfile> profile = IGetCurrentPlayer::Profile();
    if (!profile) {
        return;
    }
    const Ref<ReceivedRewards> received = profile->Cascade().Purchase();
    UI::ShowRewards(received.Get());
}

}
