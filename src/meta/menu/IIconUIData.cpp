#include "meta/menu/IIconUIData.h"

#include "engine/scene/Component.h"

namespace game {

Handle<Component> IIconUIData::InstantiateCustomUI(Transform&, ItemIconUI&) const {
    return nullptr;
}

}
