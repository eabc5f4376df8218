#pragma once

#include <cstdint>

namespace game {

/// A countable stock that a feature spends, with a period during which spending costs nothing.
class IResource {
public:
    virtual ~IResource() = default;

    virtual std::int32_t GetAmount() const = 0;
    /// Whether an infinity period is running.
    virtual bool IsInfinite() const = 0;
    /// Seconds left of the infinity period; 0 when none runs.
    virtual std::int32_t GetInfinityRemainTime() const = 0;
    virtual bool CanConsume(std::int32_t amount) const = 0;
    virtual void Add(std::int32_t amount) = 0;
    /// Starts an infinity period of that many seconds, or lengthens the running one.
    virtual void AddInfinityTime(std::int32_t seconds) = 0;
    /// False, and nothing is taken, when the stock is short; during an infinity period true and nothing is taken.
    virtual bool Consume(std::int32_t amount) = 0;
};

}
