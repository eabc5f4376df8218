#pragma once

#include "engine/object/Ref.h"

#include <vector>

namespace game {

class IVirusLabAction;

/// Lists nested actions in pre-order: each action, then what it holds, all the way down. Empty entries are skipped.
class VirusLabActionTree {
public:
    static void Collect(const Ref<IVirusLabAction>& action, std::vector<Ref<IVirusLabAction>>& result);
    static void CollectAll(const std::vector<Ref<IVirusLabAction>>& actions, std::vector<Ref<IVirusLabAction>>& result);
};

}
