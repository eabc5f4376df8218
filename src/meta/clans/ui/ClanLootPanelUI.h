#pragma once

#include "meta/clans/ClanGift.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace game {

class Text;

/// The loot of a boss level that a member passed, shared with the clan, and the button that collects it.
class ClanLootPanelUI final : public BehaviourWithPlayerProfile {
public:
    Handle<Text> Description;
    Handle<Text> Timer;
    Handle<SceneObject> Collected;
    Handle<SceneObject> CollectButton;
    ClanLoot Loot;

    void Init(const ClanLoot& loot);
    /// Loot has no time limit.
    void UpdateTimer() {}
    void Collect();
};

}
