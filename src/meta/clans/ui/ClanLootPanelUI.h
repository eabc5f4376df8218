#pragma once

#include "meta/clans/ClanGift.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

class Text;
struct ArenaInfo;

/// The loot of a boss level that a member passed, shared with the clan, and the button that collects it.
class ClanLootPanelUI final : public BehaviourWithPlayerProfile {
public:
    Handle<Text> Description;
    Handle<Text> Timer;
    Handle<SceneObject> Collected;
    Handle<SceneObject> CollectButton;
    ClanLoot Loot;
    /// Set by the gifts screen, whose badges follow what is left to collect.
    std::function<void()> OnCollected;

    void Init(const ClanLoot& loot);
    /// Loot has no time limit.
    void UpdateTimer() {}
    void Collect();

    /// Who was beaten: the enemy that stands for the level, or the level's boss by number when the level names none.
    static std::string EnemyText(const std::vector<ArenaInfo>& arenas, int level);
};

}
