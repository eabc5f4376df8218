#pragma once

namespace game {

/// How a price was paid. The names also travel as analytics text.
enum class PriceConsumeType {
    None = 0,  ///< Not paid: refused, cancelled or failed.
    ByAds = 1,
    Free = 2,
    Daily = 3,  ///< The once-a-day free use.
    Gold = 4,
    Gems = 5,
    Resource = 6,  ///< A meta resource or copies of an owned item.
    InApp = 7,     ///< Real money.
};

/// "ByAds" for ByAds; lives for the process.
const char* PriceConsumeTypeName(PriceConsumeType type);

}
