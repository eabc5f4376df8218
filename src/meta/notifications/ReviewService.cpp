/*
 * Owns the single review service and creates the desktop one on first use. A reference from
 * Current must not be kept across Install or a reset, which destroy the old service.
 */
#include "meta/notifications/ReviewService.h"

#include "engine/object/Statics.h"
#include "engine/storage/Preferences.h"

namespace game {

static std::unique_ptr<ReviewService> installed;

ON_RESET {
    installed.reset();
}

ReviewService& ReviewService::Current() {
    if (!installed) {
        installed = std::make_unique<DesktopReviewService>();
    }
    return *installed;
}

void ReviewService::Install(std::unique_ptr<ReviewService> service) {
    installed = std::move(service);
}

void DesktopReviewService::RequestReviewFlow(std::function<void(int code)> onDone) {
    // Answers before returning.
    onDone(engine::Preferences::GetInt(RequestCodeKey, StoreNotFound));
}

void DesktopReviewService::LaunchReviewFlow(std::function<void(int code)> onDone) {
    // Launching succeeds by default, so setting the request code to 0 is enough for a full flow.
    onDone(engine::Preferences::GetInt(LaunchCodeKey, NoError));
}

}
