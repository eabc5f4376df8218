#pragma once

#include "meta/campaign/stage_modes/IAlternativeModeInfo.h"

#include <vector>

namespace game {

class AlternativeModesUI;

/// The modes list: its window and its entries in order. The first entry's gate is the whole list's. Content:
/// configs/Modes/AlternativeModesConfig.
class AlternativeModesConfig final : public Asset {
public:
    Handle<AlternativeModesUI> UI;
    std::vector<Ref<IAlternativeModeInfo>> Modes;
};

}
