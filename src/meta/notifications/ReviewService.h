#pragma once

#include <functional>
#include <memory>

namespace game {

/// The store's in-app review service: a flow is requested, then launched; each step ends with an error code.
class ReviewService {
public:
    enum ErrorCode { NoError = 0, ErrorRequestingFlow = 1, ErrorLaunchingFlow = 2, StoreNotFound = 3 };

    virtual ~ReviewService() = default;
    virtual void RequestReviewFlow(std::function<void(int code)> onDone) = 0;
    virtual void LaunchReviewFlow(std::function<void(int code)> onDone) = 0;

    /// The service in use; the desktop's stand-in unless one was installed.
    static ReviewService& Current();
    static void Install(std::unique_ptr<ReviewService> service);
};

/// The desktop has no store app: each step answers with the code set in the preferences, "ReviewServiceRequestCode"
/// and "ReviewServiceLaunchCode" (by default 3, store not found).
class DesktopReviewService final : public ReviewService {
public:
    static constexpr const char* RequestCodeKey = "ReviewServiceRequestCode";
    static constexpr const char* LaunchCodeKey = "ReviewServiceLaunchCode";

    void RequestReviewFlow(std::function<void(int code)> onDone) override;
    void LaunchReviewFlow(std::function<void(int code)> onDone) override;
};

}
