#pragma once

namespace game {

/// Marks an asset type that other assets should reach through a lazy reference. It does nothing at run time.
struct ILockDirectRef {};

/// Marks a field as an intended direct reference to such an asset. It does nothing at run time.
struct AllowDirectRefAttribute {};

}
