#pragma once

#include "engine/object/Object.h"

#include <cstdint>

namespace game {

class FrontierComponent;

/// Where the community competition's point total comes from.
class FrontierCommunityProgress : public virtual Object {
public:
    virtual std::int64_t GetPoints(const FrontierComponent& frontier) const = 0;
};

/// A total that grows evenly over the launch, from 0 at its start to TargetPoints at its end.
class FrontierTimeCommunityProgress final : public FrontierCommunityProgress {
public:
    std::int64_t TargetPoints = 0;

    std::int64_t GetPoints(const FrontierComponent& frontier) const override;
};

}
