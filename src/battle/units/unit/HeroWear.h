#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class Sprite;
class SpriteRenderer;
}

namespace game {

class AnimationPlayer;
class HeroWear;

/// Equipment or a skill that shows on the hero.
class IHeroWearSource : public virtual Object {
public:
    virtual Ref<Sprite> GetIcon() const { return {}; }
    /// The templates of its pieces.
    virtual std::vector<Handle<HeroWear>> GetWears() const = 0;
};

/// One piece of equipment on the hero's figure.
class HeroWear : public Component {
public:
    enum class SlotType { Armor, Helmet, Leg };

    SlotType Slot = SlotType::Armor;
    Handle<game::AnimationPlayer> AnimationPlayer;  ///< Optional: its "up-down" plays while the hero walks.

    virtual void Init(const IHeroWearSource& source) {}
    void MoveStatusChanged(bool moving);
};

/// A piece that shows the icon of its source.
class HeroWearFromIcon final : public HeroWear {
public:
    Handle<SpriteRenderer> Icon;

    void Init(const IHeroWearSource& source) override;
};

}
