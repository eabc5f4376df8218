#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <optional>
#include <string>

namespace game {

/// Brings up the store's rating prompt: the alternative store's catalogue page for its installs, else the in-app
/// review flow. The caller learns only whether the flow ran.
class RateUs final {
public:
    static constexpr const char* RuStoreCatalogue = "https://www.rustore.ru/catalog/app/";
    static constexpr const char* PackageIdentifier = "com.dustward.game";

    static void Launch(std::function<void(bool)> onCompleted, const std::string& storeUrl);
    static Routine DoRateUs(std::function<void(bool)> onCompleted, std::string storeUrl);
    static void OpenRuStoreForRating();
    static void OpenAppStoreForRating(const std::string& storeUrl) {}
    static std::optional<std::string> BuildReviewUrl(const std::string& storeUrl);
};

}
