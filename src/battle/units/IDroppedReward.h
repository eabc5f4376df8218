#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Sprite;
}

namespace game {

/// The base of every drop template.
class DropBase : public Component {};

/// How the battle sees a reward of the meta-game that can lie on the ground.
class IDroppedReward : public virtual Object {
public:
    virtual Ref<Sprite> IconDrop() const = 0;
    /// 0 or less keeps the scale of the drop's configuration.
    virtual float DropScale() const { return 0.0f; }
    virtual int AmountDrop() const = 0;
    /// A copy that carries this amount.
    virtual Ref<IDroppedReward> WithAmountDrop(int amount) const = 0;
    /// May be none; it is used only if it is a Drop.
    virtual Handle<DropBase> Template() const = 0;
    /// Adds the other into this one if both are of one kind, and says whether it did.
    virtual bool MergeDrop(const IDroppedReward& other) = 0;
    virtual Ref<IDroppedReward> CopyDrop() const = 0;
};

}
