/*
 * Runs the rating prompt as a routine spread over frames. RuStore installs get their catalogue
 * page; others go through two review steps, request and then launch, each started with a callback
 * and polled once a frame until its code arrives. A failing step logs its code, reports false and
 * ends the routine.
 */
#include "meta/notifications/RateUs.h"

#include "core/routines/RoutineHelper.h"
#include "core/services/StoreVerifier.h"
#include "engine/object/Log.h"
#include "meta/notifications/ReviewService.h"
#include "platform/browser/Browser.h"

#include <memory>

namespace game {

void RateUs::Launch(std::function<void(bool)> onCompleted, const std::string& storeUrl) {
    RoutineHelper::LaunchRoutine(DoRateUs(std::move(onCompleted), storeUrl));
}

static void Complete(const std::function<void(bool)>& onCompleted, bool result) {
    if (onCompleted) {
        onCompleted(result);
    }
}

Routine RateUs::DoRateUs(std::function<void(bool)> onCompleted, std::string storeUrl) {
    if (StoreVerifier::IsInstalledFromRuStore()) {
        OpenRuStoreForRating();
        co_yield NextFrame;
        Complete(onCompleted, true);
        co_return;
    }
    // The code is shared with the callback, so it stays valid even if the callback outlives the
    // routine. An answer given inside the call also works, since the loop tests before it waits.
    auto code = std::make_shared<std::optional<int>>();
    ReviewService::Current().RequestReviewFlow([code](int result) { *code = result; });
    while (!code->has_value()) {
        co_yield NextFrame;
    }
    if (**code != ReviewService::NoError) {
        engine::Log::Error("Review flow request failed: " + std::to_string(**code));
        Complete(onCompleted, false);
        co_return;
    }
    // Without the reset, the request's code would end the second wait at once.
    code->reset();
    ReviewService::Current().LaunchReviewFlow([code](int result) { *code = result; });
    while (!code->has_value()) {
        co_yield NextFrame;
    }
    if (**code != ReviewService::NoError) {
        engine::Log::Error("Review flow launch failed: " + std::to_string(**code));
        Complete(onCompleted, false);
        co_return;
    }
    Complete(onCompleted, true);
}

void RateUs::OpenRuStoreForRating() {
    Browser::OpenUrl(std::string(RuStoreCatalogue) + PackageIdentifier);
}

std::optional<std::string> RateUs::BuildReviewUrl(const std::string& storeUrl) {
    if (storeUrl.empty()) {
        return std::nullopt;
    }
    if (storeUrl.find("action=write-review") != std::string::npos) {
        return storeUrl;
    }
    // A URL ending in "?id=1" gets "&action=write-review"; one without a query gets
    // "?action=write-review".
    const char* separator = storeUrl.find('?') != std::string::npos ? "&" : "?";
    return storeUrl + separator + "action=write-review";
}

}
