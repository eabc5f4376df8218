#pragma once

#include "engine/object/Event.h"
#include "engine/reflect/TypeInfo.h"

#include <cstdint>

namespace game {

/// Moves a field's level: the real field jumps to it, the animated one scrolls toward it.
class ILevelUpdater {
public:
    virtual ~ILevelUpdater() = default;

    /// The level shown, between two levels while scrolling.
    virtual float LevelProgress() const = 0;
    virtual std::int32_t TargetLevel() const = 0;
    virtual bool IsScrolling() const = 0;
    virtual std::int32_t FloorProgress() const = 0;
    virtual std::int32_t CeilProgress() const = 0;
    virtual std::int32_t RoundProgress() const = 0;
    virtual Event<>& OnLevelProgressChanged() = 0;
    virtual void SetTargetLevel(std::int32_t level) = 0;
    virtual void ForceSetLevel(std::int32_t level) = 0;
};

}
