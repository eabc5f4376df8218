#pragma once

#include "engine/object/Object.h"
#include "engine/object/Ref.h"

#include <vector>

namespace game {

class IVirusLabAction;

/// An action that holds other actions. It lists them, each walked all the way down by VirusLabActionTree::Collect.
class IVirusLabActionParent : public virtual Object {
public:
    virtual void CollectChildren(std::vector<Ref<IVirusLabAction>>& result) const = 0;
};

}
