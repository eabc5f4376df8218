#pragma once

#include "meta/events/IResource.h"

#include <cstdint>
#include <functional>

namespace game {

/// The saved state of a plain counted stock.
struct CommonResourceData {
    std::int32_t InfinityTimestamp = 0;  ///< Unix seconds until which consuming spends nothing.
    std::int32_t Amount = 0;
};

/// A plain counter over its owner's saved record, which it changes in place. The record outlives this object.
class CommonResource final : public IResource {
public:
    using IntGetter = std::function<std::int32_t()>;

    CommonResource() = default;
    CommonResource(CommonResourceData& data, IntGetter currentTimestamp);

    std::int32_t GetAmount() const override;
    bool IsInfinite() const override;
    std::int32_t GetInfinityRemainTime() const override;
    bool CanConsume(std::int32_t amount) const override;
    /// Adds any amount, of either sign, without bound.
    void Add(std::int32_t amount) override;
    void AddInfinityTime(std::int32_t seconds) override;
    bool Consume(std::int32_t amount) override;

    CommonResourceData* Data() const { return _data; }

private:
    CommonResourceData* _data = nullptr;
    IntGetter _currentTimestampGetter;

    std::int32_t Now() const;
};

}
