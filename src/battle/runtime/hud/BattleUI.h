#pragma once

#include "battle/runtime/hud/BattleWidget.h"
#include "battle/units/UnitConfigRef.h"
#include "engine/scene/SceneObject.h"

#include <vector>

namespace engine {
class Sprite;
class Transform;
}

namespace game {

class BattlePauseUI;
class BattleUnpauseTimerCountdownUI;
class BossHealthUI;
class Unit;

/// The root of the battle's HUD. Its static operations also work without one. The back key pauses.
class BattleUI final : public BattleWidget {
public:
    enum class Anchors { None = -1, UpLeft, UpCenter, UpRight, BottomCenter, Center };

    static inline Handle<BattleUI> Instance;

    Handle<SceneObject> CheatPanel;             ///< Optional.
    std::vector<Handle<SceneObject>> UIPanels;  ///< Hidden together at the end.
    std::vector<Handle<Transform>> Pivots;      ///< By anchor.
    Handle<game::BossHealthUI> BossHealthUI;    ///< A template.
    int NextHealthIndex = 0;
    std::vector<Handle<game::BossHealthUI>> Healths;
    Handle<BattleUnpauseTimerCountdownUI> UnpauseTimerUI;  ///< While it is shown, as is the next.
    Handle<game::BattlePauseUI> BattlePauseUI;

    /// Under the anchor's pivot, or as a root of the scene when there is no HUD.
    template <class T>
    static Handle<T> Instantiate(const Handle<T>& original, Anchors anchor, bool setAsFirst = false) {
        const Handle<T> copy = engine::Instantiate(original, Instance ? Instance->GetPivot(anchor) : nullptr);
        if (setAsFirst) {
            copy->GetTransform().SetAsFirstSibling();
        }
        return copy;
    }

    /// One bar for the unit and for the others as they appear.
    static void AddBossHealthUI(Unit& unit, const Ref<Sprite>& icon, const std::vector<EnemyConfigRef>& extraEnemies);

    /// The HUD's own transform for an anchor without a pivot.
    Handle<Transform> GetPivot(Anchors anchor) const;
    Handle<game::BossHealthUI> CreateHealthUI();
    Handle<game::BossHealthUI> GetHealthUI(int index);
    int GetBossHealthUICount() const;

    /// Does nothing while the pause screen is open.
    void Pause();
    void ShowUnpauseTimer();
    void DisableUI();
    bool IsCheatPanelActive() const;
    void SetIsCheatPanelActive(bool active);

private:
    void WhenCreated() override;
    void WhenDestroyed() override;

    void PauseOnClose();
    void RemoveUnpauseTimer();
    void HandleBackKey();
    void HandleWaveCompleted();
    void HandleBattleCompleted();

    bool _isDisabled = false;
};

}
