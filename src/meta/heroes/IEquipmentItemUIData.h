#pragma once

#include "meta/heroes/EquipmentClass.h"
#include "meta/heroes/Trait.h"
#include "meta/menu/IIconUIData.h"

#include <cstdint>
#include <string>

namespace game {

/// An entry of the inventory and the item details: an owned item or a resource kept among them.
class IEquipmentItemUIData : public IIconUIData, public ITraitsList, public ITagList {
public:
    virtual EquipmentClass Class() const = 0;
    virtual int32_t Amount() const = 0;
    virtual bool CanEquip() const { return true; }
    virtual bool Equipped() const { return false; }
    virtual int32_t GetSortingOrder() const { return 0; }
    /// Its own information popup; none by default.
    virtual Handle<SceneObject> InfoPopup() const { return {}; }
};

}
