#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace game {

class ItemIconUI;
class Text;

/// The chosen main reward over the board: its icon, the change button while it can still drop, and how many chest
/// openings are left until it is certain, or that it is collected.
class LuckyBoardMainRewardUI final : public BehaviourWithPlayerProfile {
public:
    Handle<ItemIconUI> ItemIcon;
    Handle<SceneObject> ChangeRewardContainer;
    Handle<Text> GuaranteeText;

    void Refresh();
};

}
