#pragma once

#include "engine/scene/Component.h"

namespace game {

class StatChangeUI;

/// The stats that a merge changes, one row each from the reference row.
class EquipStatsCompareUI final : public Component {
public:
    Handle<StatChangeUI> StatChangeRef;
};

}
