#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace game {

class IIconUIData;

/// A popup of its own for one kind of icon data, opened by a tap on the icon in place of the text tooltip.
class IIconUIDataTooltip : public BehaviourWithPlayerProfile {
public:
    virtual void Init(const Ref<IIconUIData>& iconUI) = 0;
};

}
