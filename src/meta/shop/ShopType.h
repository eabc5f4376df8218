#pragma once

#include <cstdint>

namespace game {

/// The shops of the shop tab's bar; 1 and 3 are not used.
enum class ShopType : int32_t { Main = 0, Vip = 2, PowerFund = 4 };

}
