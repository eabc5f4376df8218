#pragma once

#include <optional>

namespace game {

/// The device family as the app stores and the payment pages see it: their store names, receipts and return
/// addresses differ by it. The build decides it; a test may stand in for another device.
enum class StorePlatform { Desktop, Android, IPhone };

namespace StorePlatforms {

/// The build's platform, unless a stand-in is set.
StorePlatform Current();
/// Sets a stand-in platform; none goes back to the build's.
void SetStandIn(std::optional<StorePlatform> platform);

}

}
