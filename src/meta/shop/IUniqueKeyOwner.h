#pragma once

#include <string>

namespace game {

/// Something that keeps per-player state under a key authored in content: a once-a-day price, a frozen reward
/// choice. The content check looks for two owners of one key.
class IUniqueKeyOwner {
public:
    virtual ~IUniqueKeyOwner() = default;
    virtual std::string UniqueKey() const = 0;
    /// Replaces the key by a fresh GUID.
    virtual void FixKey() = 0;
};

}
