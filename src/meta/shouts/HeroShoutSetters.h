/*
 * Declares the setters that a shout's data is built from, each filling its own part of the bubble
 * through SetTo. Pictures and items are not stored as a fixed choice: the setter holds a provider
 * and asks it when the shout is shown.
 */
#pragma once

#include "engine/math/Color.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/menu/OpenWindowType.h"
#include "meta/shouts/CompositeTextId.h"
#include "meta/shouts/HeroSingleShoutConfig.h"

#include <vector>

namespace engine {

class Sprite;

}

namespace game {

class EquipmentItem;

}

/// What a hero shout puts into its bubble.
namespace game::HeroShouts::Setters {

/// The message.
class TextSetter final : public IHeroShoutViewSetter {
public:
    CompositeTextId Text;
    void SetTo(HeroShoutBubbleView& view) override;
};

/// A picture, with a mark and an upgrade arrow when asked.
class ImageSetter final : public IHeroShoutViewSetter {
public:
    // Lets the data choose how the sprite is found; Get may return null.
    class ISpriteProvider : public virtual Object {
    public:
        virtual Ref<Sprite> Get() = 0;
    };

    /// A random sprite of the list.
    class SelectSprite final : public ISpriteProvider {
    public:
        std::vector<Ref<Sprite>> Sprites;
        Ref<Sprite> Get() override;
    };

    struct ImageParams {
        // Names the side of the upgrade arrow.
        enum class BudgePosition { Right = 0, Left = 1 };

        bool ShowNotification = false;
        bool ShowArrowUpgrade = false;
        // This and the colour have an effect only while ShowArrowUpgrade is set.
        BudgePosition ArrowPosition = BudgePosition::Right;
        Color ArrowColor{1.0f, 1.0f, 1.0f, 1.0f};
    };

    Ref<ISpriteProvider> Sprite;
    ImageParams Params;
    void SetTo(HeroShoutBubbleView& view) override;
};

/// An item of the player's equipment.
class ItemSetter final : public IHeroShoutViewSetter {
public:
    // Finds the item at the time of showing; a null result leaves the item icon hidden.
    class IItemProvider : public virtual Object {
    public:
        virtual Ref<EquipmentItem> Get() = 0;
    };

    class BestItemToEquip final : public IItemProvider {
    public:
        Ref<EquipmentItem> Get() override;
    };

    class BestItemBetterThenEquipped final : public IItemProvider {
    public:
        Ref<EquipmentItem> Get() override;
    };

    class BestEquippedItemCanUpgrade final : public IItemProvider {
    public:
        Ref<EquipmentItem> Get() override;
    };

    // May be null, which is treated like a provider that finds no item.
    Ref<IItemProvider> Item;
    bool IsWearable = false;
    // Handed on to the icon together with IsWearable; neither affects which item is chosen.
    EquipComponent::EquipBudgeType BudgeType = EquipComponent::EquipBudgeType::None;
    void SetTo(HeroShoutBubbleView& view) override;
};

/// A button that opens a window.
class ButtonSetter final : public IHeroShoutViewSetter {
public:
    // Read when the shout is set, not at the click.
    OpenWindowType WindowType = OpenWindowType::None;
    void SetTo(HeroShoutBubbleView& view) override;
};

}
