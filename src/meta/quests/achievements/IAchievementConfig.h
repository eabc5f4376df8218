#pragma once

#include "engine/reflect/TypeInfo.h"
#include "meta/menu/OpenWindowType.h"

#include <string>
#include <vector>

namespace engine {

class Sprite;

}

namespace game {

class Achievement;
class IAchievementType;
class IAchievementValue;
class IReward;

/// The definition of one achievement: what it counts, how much, and what it pays. The configuration asset and the
/// order board's task are its two kinds.
class IAchievementConfig : public virtual Object {
public:
    /// Unique within the list that its feature keeps.
    virtual int Id() const = 0;
    virtual std::string Name() const { return {}; }
    virtual Ref<engine::Sprite> Icon() const { return nullptr; }
    virtual float RequiredAmount() const = 0;
    /// A computed required amount; none for a fixed one.
    virtual Ref<IAchievementValue> Required() const { return nullptr; }
    virtual Ref<IAchievementType> Type() const = 0;
    virtual const std::vector<Ref<IReward>>& Rewards() const = 0;
    virtual std::string GroupId() const { return {}; }
    /// The localised description.
    virtual std::string GetDescription(const Achievement* achievement) const = 0;
    /// The window that a screen's go-now button opens.
    virtual OpenWindowType GoNowType() const = 0;
};

}
