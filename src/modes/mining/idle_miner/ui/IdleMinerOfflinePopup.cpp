/*
 * Turns the mining work finished during an absence into a list of rewards and lets the player
 * collect them at once. Show stores the processes and sums their drops, DisplayRewards makes one
 * line per sum, and OnClaimClicked looks the drops up again through the stored processes and
 * collects them. DropsOf serves both the summing and the claiming, so the two follow the same rule
 * for which drops count. The popup is reused: Close empties the lists and hides it, while Instance
 * keeps pointing to it.
 */
#include "modes/mining/idle_miner/ui/IdleMinerOfflinePopup.h"

#include "engine/format/Format.h"
#include "engine/object/Statics.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "modes/mining/idle_miner/IdleMiner.h"
#include "modes/mining/idle_miner/IdleMinerArena.h"
#include "modes/mining/idle_miner/MiningProcess.h"
#include "modes/mining/idle_miner/drops/IdleMinerRewardDrop.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

#include <cstdio>
#include <optional>

namespace game {

// Show uses the two texts not marked optional without a check, so they must be assigned.
DESCRIBE(IdleMinerOfflinePopup, BehaviourWithPlayerProfile) {
    FIELD(TitleText);
    FIELD(OfflineTimeText);
    FIELD(RewardsContainer).Optional();
    FIELD(RewardItemTemplate).Optional();
    FIELD(ClaimButton).Optional();
    FIELD(CloseButton).Optional();
    METHOD(OnClaimClicked);
    METHOD(Close);
}

Handle<IdleMinerOfflinePopup> IdleMinerOfflinePopup::Instance;

ON_RESET {
    IdleMinerOfflinePopup::Instance = nullptr;
}

namespace {

constexpr std::int64_t SecondsInMinute = 60;
constexpr std::int64_t SecondsInHour = 3600;

/// The anchor cell that an ore's id "x_y" names.
std::optional<Vector2Int> CellOfObjectId(const std::string& objectId) {
    int x = 0;
    int y = 0;
    // Both numbers must be read: "3_12" gives the cell (3, 12), while "3" fills only x and yields
    // no cell.
    if (std::sscanf(objectId.c_str(), "%d_%d", &x, &y) != 2) {
        return std::nullopt;
    }
    return Vector2Int{x, y};
}

/// The drops still lying where the process's ore stood: what its work left on the board.
std::vector<Handle<IdleMinerRewardDrop>> DropsOf(const MiningProcess& process) {
    if (!IdleMiner::Active || !IdleMiner::Active->Arena) {
        return {};
    }
    const std::optional<Vector2Int> cell = CellOfObjectId(process.ObjectId);
    if (!cell) {
        return {};
    }
    std::vector<Handle<IdleMinerRewardDrop>> drops;
    for (const Handle<IdleMinerRewardDrop>& drop : IdleMiner::Active->Arena->GetDropsAt(*cell)) {
        // Callers use Reward without a check, relying on this filter. It also leaves out drops
        // that have already been collected.
        if (drop && !drop->IsCollected && drop->Reward) {
            drops.push_back(drop);
        }
    }
    return drops;
}

/// The first image below the line, not the line's own background.
Handle<engine::Image> FirstImageInside(const SceneObject& line) {
    for (const Handle<engine::Image>& image : line.GetComponentsInChildren<engine::Image>()) {
        if (&image->GetSceneObject() != &line) {
            return image;
        }
    }
    return nullptr;
}

}

void IdleMinerOfflinePopup::WhenCreated() {
    Instance = this;
    if (ClaimButton) {
        ClaimButton->onClick().Add(this, &IdleMinerOfflinePopup::OnClaimClicked);
    }
    if (CloseButton) {
        CloseButton->onClick().Add(this, &IdleMinerOfflinePopup::Close);
    }
    GetSceneObject().SetActive(false);
}

void IdleMinerOfflinePopup::WhenDestroyed() {
    // If another popup has registered itself meanwhile, its handle must survive this one's end.
    if (Instance.Get() == this) {
        Instance = nullptr;
    }
}

// The processes handed over were completed by the catch-up, which took their ores off the board and laid each ore's
// reward on its cell as a drop. So the popup lists those drops, and claiming collects them: nothing is picked or
// granted twice.
void IdleMinerOfflinePopup::Show(const std::vector<Ref<MiningProcess>>& completedProcesses,
                                 std::int64_t offlineSeconds) {
    if (completedProcesses.empty()) {
        return;
    }
    _completedProcesses = completedProcesses;
    _aggregatedRewards = AggregateRewards(completedProcesses);
    // Finished work whose drops are all gone leaves nothing to claim, so the popup is not opened.
    if (_aggregatedRewards.empty()) {
        return;
    }
    GetSceneObject().SetActive(true);
    TitleText->SetText(Localized("idleminer_ui.while_away"));
    OfflineTimeText->SetText(Localized("idleminer_ui.time_away", FormatDuration(offlineSeconds)));
    DisplayRewards();
}

RewardList IdleMinerOfflinePopup::AggregateRewards(const std::vector<Ref<MiningProcess>>& processes) {
    RewardList summed;
    for (const Ref<MiningProcess>& process : processes) {
        if (!process) {
            continue;
        }
        for (const Handle<IdleMinerRewardDrop>& drop : DropsOf(*process)) {
            bool merged = false;
            for (const Ref<IReward>& sum : summed) {
                // Each drop goes into the first sum that accepts it. Drops of 10 of one resource,
                // 3 of another and 5 of the first end as two sums, 15 and 3.
                if (sum->Merge(*drop->Reward)) {
                    merged = true;
                    break;
                }
            }
            if (!merged) {
                // Later merges change the sum, so it starts as a copy; otherwise the drop lying on
                // the board would grow with it.
                summed.push_back(drop->Reward->Copy());
            }
        }
    }
    return summed;
}

// Shows at most two units and drops the remainder: 59 gives 59 seconds, 3599 gives 59 minutes, and
// 7325 gives 2 hours and 2 minutes.
std::string IdleMinerOfflinePopup::FormatDuration(std::int64_t seconds) {
    if (seconds < SecondsInMinute) {
        return engine::Format("{0} {1}", seconds, Localized("idleminer_ui.sec"));
    }
    if (seconds < SecondsInHour) {
        return engine::Format("{0} {1}", seconds / SecondsInMinute, Localized("idleminer_ui.min"));
    }
    const std::int64_t hours = seconds / SecondsInHour;
    const std::int64_t rest = seconds % SecondsInHour;
    // Less than a whole minute is left out, so 3659 reads as 1 hour without a zero for the
    // minutes.
    if (rest > 59) {
        return engine::Format("{0} {1} {2} {3}", hours, Localized("idleminer_ui.hour"), rest / SecondsInMinute,
                              Localized("idleminer_ui.min"));
    }
    return engine::Format("{0} {1}", hours, Localized("idleminer_ui.hour"));
}

void IdleMinerOfflinePopup::DisplayRewards() {
    // Lines from an earlier call are removed first, or they would pile up in the container.
    ClearRewardItems();
    if (!RewardsContainer || !RewardItemTemplate || _aggregatedRewards.empty()) {
        return;
    }
    for (const Ref<IReward>& reward : _aggregatedRewards) {
        const Handle<SceneObject> line = Instantiate(RewardItemTemplate, RewardsContainer);
        line->SetActive(true);
        _spawnedRewardItems.push_back(line);
        if (const Handle<engine::Image> icon = FirstImageInside(*line)) {
            icon->SetSprite(reward->Icon());
        }
        if (const Handle<game::Text> amount = line->GetComponentInChildren<game::Text>()) {
            amount->SetText(engine::Format("+{0}", reward->Amount()));
        }
    }
}

void IdleMinerOfflinePopup::OnClaimClicked() {
    for (const Ref<MiningProcess>& process : _completedProcesses) {
        if (!process) {
            continue;
        }
        for (const Handle<IdleMinerRewardDrop>& drop : DropsOf(*process)) {
            drop->Collect();
        }
    }
    // Has to follow the loop, since it clears the list of processes being walked.
    Close();
}

void IdleMinerOfflinePopup::ClearRewardItems() {
    for (const Handle<SceneObject>& line : _spawnedRewardItems) {
        if (line) {
            Destroy(line);
        }
    }
    _spawnedRewardItems.clear();
}

// Closing without claiming leaves the drops on the board, because only the popup's own lists and
// lines are cleared.
void IdleMinerOfflinePopup::Close() {
    _aggregatedRewards.clear();
    _completedProcesses.clear();
    ClearRewardItems();
    GetSceneObject().SetActive(false);
}

}
