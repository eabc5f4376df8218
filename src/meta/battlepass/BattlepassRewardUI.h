/*
 * Presents one level of a pass ladder as a list cell that can be reused for another level. Init
 * gives it the pass, a ladder index and two callbacks; in the pass window one of them redraws the
 * window and the other opens the purchase popup for a track. The three tracks run in parallel,
 * with an icon and one object list per state for each.
 */
#pragma once

#include "engine/ui/RecyclingList.h"
#include "meta/battlepass/BattlePassRewardType.h"

#include <functional>
#include <vector>

namespace engine {
class Image;
}

namespace game {

class IBattlePass;
class ItemIconUI;
class Text;

/// One level of the pass window: its number, the free and the two paid rewards, and the bar towards the next level,
/// drawn half in this cell and half in the next.
class BattlepassRewardUI final : public engine::ListCell {
public:
    Handle<ItemIconUI> FreeReward;
    Handle<ItemIconUI> PremiumReward;
    Handle<ItemIconUI> Premium2Reward;
    Handle<Text> LevelText;
    std::vector<Handle<SceneObject>> LockedFree;
    std::vector<Handle<SceneObject>> LockedPremium;
    std::vector<Handle<SceneObject>> LockedPremium2;
    std::vector<Handle<SceneObject>> CanCollectFree;
    std::vector<Handle<SceneObject>> CanCollectPremium;
    std::vector<Handle<SceneObject>> CanCollectPremium2;
    std::vector<Handle<SceneObject>> CanNotCollectFree;
    std::vector<Handle<SceneObject>> CanNotCollectPremium;
    std::vector<Handle<SceneObject>> CanNotCollectPremium2;
    std::vector<Handle<SceneObject>> CollectedFree;
    std::vector<Handle<SceneObject>> CollectedPremium;
    std::vector<Handle<SceneObject>> CollectedPremium2;
    Handle<engine::Image> Progress;
    std::vector<Handle<SceneObject>> LastCompleted;
    std::vector<Handle<SceneObject>> FirstNotCompleted;
    std::vector<Handle<SceneObject>> Unlocked;
    // Zero-based ladder position. The window creates this kind of cell only for indices below the
    // config's level count, as the extra reward has its own cell type.
    int32_t Index = 0;
    // The pass window supplies its Refresh here, which reloads the list, so this very cell may be
    // initialised again during the call.
    Callback OnCollect;
    std::function<void(BattlePassRewardType)> OnBuyPass;
    Handle<IBattlePass> BattlePass;

    void Init(Handle<IBattlePass> pass, int32_t index, Callback onCollect,
              std::function<void(BattlePassRewardType)> onBuyPass);
    void UpdateUIState();
    void OnCollectFree();
    void OnCollectPremium();
    void OnCollectPremium2();

private:
    void Collect(BattlePassRewardType type, ItemIconUI& icon);
    void ShowTrack(BattlePassRewardType type, ItemIconUI& icon, bool reached);
};

}
