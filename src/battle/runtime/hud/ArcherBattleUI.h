#pragma once

#include "battle/runtime/hud/ArcherBattleSkillUI.h"
#include "battle/runtime/hud/BattleWidget.h"
#include "core/pools/BehavioursPoolList.h"
#include "engine/scene/SceneObject.h"

namespace game {

class WaveBattleProgressUI;

/// The archer's experience and the skills that it buys. Keep it inactive until there is an archer battle.
class ArcherBattleUI final : public Component {
public:
    Handle<Label> ExperienceAmount;
    float ExperienceSmoothTime = 0.25f;  ///< Seconds.
    Handle<Transform> SkillPanelsContainer;
    Handle<Transform> SlotsContainer;  ///< The meta-game fills it.
    float VisibleExperience = 0.0f;
    float ExperienceVelocity = 0.0f;
    BehavioursPoolList<ArcherBattleSkillUI> SkillPanels;

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void EachFrame() override;

    void RefreshSkills();
};

/// Shows the archer's panel and wave track in archer battles alone.
class ArcherBattleUIController final : public BattleWidget {
public:
    Handle<game::ArcherBattleUI> ArcherBattleUI;
    Handle<WaveBattleProgressUI> ArcherBattleProgressUI;

private:
    void WhenStarted() override;
};

}
