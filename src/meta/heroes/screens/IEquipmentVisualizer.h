#pragma once

#include "engine/reflect/TypeInfo.h"

#include <vector>

namespace game {

class EquipmentItem;

/// What shows a hero model's equipment on it.
class IEquipmentVisualizer {
public:
    virtual ~IEquipmentVisualizer() = default;
    virtual void Visualize(const std::vector<Ref<EquipmentItem>>& items) = 0;
};

}
