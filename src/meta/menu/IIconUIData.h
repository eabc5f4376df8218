#pragma once

#include "battle/runtime/core/Rarity.h"
#include "engine/reflect/TypeInfo.h"

#include <string>

namespace engine {
class Sprite;
class Transform;
}

namespace game {

class IIconUIDataTooltip;
class ItemIconUI;

/// What the common item icon shows of a thing: a reward, an item, a price. Everything but the icon, the rarity and
/// the texts has a default.
class IIconUIData : public virtual Object {
public:
    virtual Ref<Sprite> IconUI() const = 0;
    /// The equipment's tile of the rarity by default.
    virtual Ref<Sprite> IconBackUI() const;
    virtual game::Rarity RarityUI() const = 0;
    virtual std::string CaptionUI() const = 0;
    virtual std::string DescriptionUI() const = 0;
    /// Empty: no amount is shown.
    virtual std::string AmountUI() const = 0;
    /// The thing that the icon stands for once resolved: a per-player pick, say. Itself by default.
    virtual const IIconUIData& ResolvedUI() const { return *this; }
    virtual int RankUI() const { return 0; }
    virtual int StarsUI() const { return 0; }
    virtual Ref<Sprite> StarIconUI() const { return nullptr; }
    /// Places a view of its own under the parent; none by default, and the icon draws itself.
    virtual Handle<Component> InstantiateCustomUI(Transform& parent, ItemIconUI& icon) const;
    /// A popup of its own that a tap opens; none by default.
    virtual Handle<IIconUIDataTooltip> Tooltip() const { return {}; }
    /// -1: the thing is not made of parts.
    virtual int PartsCount() const { return -1; }
    virtual int RequiredParts() const { return -1; }
};

}
