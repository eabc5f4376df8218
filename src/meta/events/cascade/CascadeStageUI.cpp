/*
 * Fills one cell of the stage list from the current cascade event and its variant. SetTo stores
 * the index and the collect action, then draws the progress line, the score and the two reward
 * tracks from one shared "reached" flag. The drawing helpers read StageIndex and use the current
 * event untested, so they depend on SetTo having run its checks first. A tap on a reward that can
 * be taken goes back to the owner through OnCollectAction.
 */
#include "meta/events/cascade/CascadeStageUI.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "meta/events/cascade/CascadeComponent.h"
#include "meta/menu/ItemIconUI.h"
#include "presentation/localisation/Text.h"

#include <algorithm>

namespace game {

DESCRIBE(CascadeStageUI, engine::ListCell) {
    FIELD(Progress);
    FIELD(ScoreIcon).Optional();
    FIELD(ScoreText);
    FIELD(UnlockedBack).Optional();
    FIELD(LockedEffects).Optional();
    FIELD(FreeReward);
    FIELD(FreeFade).Optional();
    FIELD(FreeCollected).Optional();
    FIELD(FreeLocked).Optional();
    FIELD(FreeCanCollect).Optional();
    FIELD(PaidReward);
    FIELD(PaidFade).Optional();
    FIELD(PaidCollected).Optional();
    FIELD(PaidLocked).Optional();
    FIELD(PaidCanCollect).Optional();
}

namespace {

// Many of the cell's objects are optional fields, so an unset handle is skipped here and callers
// needn't test it.
void Show(const Handle<SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}

void CascadeStageUI::SetTo(int stageIndex, CollectAction onCollect) {
    StageIndex = stageIndex;
    OnCollectAction = std::move(onCollect);
    const CascadeComponent* event = CascadeComponent::Current();
    const Ref<CascadeTypeConfig> variant = event ? event->TypeConfig() : nullptr;
    const CascadeTypeConfig::StageData* stage = variant ? variant->StageAt(stageIndex) : nullptr;
    // A stage is found only through a variant, and a variant only through an event, so past this
    // point both are known to be non-null.
    if (!stage) {
        return;
    }
    const bool reached = event->IsStageUnlocked(stageIndex);
    ShowProgress(reached);
    if (ScoreIcon && variant->ScoreIcon) {
        ScoreIcon->SetSprite(variant->ScoreIcon);
    }
    ScoreText->SetText(engine::Format("{0}", stage->Score));
    Show(UnlockedBack, reached);
    // These objects show the opposite state to UnlockedBack, so exactly one of the two looks is
    // switched on.
    for (const Handle<SceneObject>& effect : LockedEffects) {
        Show(effect, !reached);
    }
    if (stage->FreeReward) {
        FreeReward->Init(stage->FreeReward);
    }
    if (stage->PaidReward) {
        PaidReward->Init(stage->PaidReward);
    }
    ShowFree(reached);
    ShowPaid(reached);
}

// Cells away from the line's end are simply full or empty; the two cells around it share the
// active stage's progress. With active stage 2 and progress 0.3, cell 1 is filled to 0.8 and cell
// 2 gets -0.2, clamped to 0; at progress 0.75, cell 1 gets 1.25, clamped to 1, and cell 2 gets
// 0.25.
void CascadeStageUI::ShowProgress(bool reached) {
    const CascadeComponent& event = *CascadeComponent::Current();
    float fill = reached ? 1.0f : 0.0f;
    if (!event.IsAllStagesCompleted()) {
        // The line runs from the middle of the last reached cell to the middle of the current one.
        const float progress = event.ActiveStageProgress();
        if (StageIndex == event.ActiveStage()) {
            // Stage 0 has no cell before it, so its whole progress is squeezed into the first
            // half: 0.6 fills 0.3. At full progress it stands at 0.5, where the next stage's
            // formula picks the line up.
            fill = StageIndex == 0 ? progress * 0.5f : progress - 0.5f;
        } else if (StageIndex == event.ActiveStage() - 1) {
            fill = progress + 0.5f;
        }
    }
    Progress->SetFillAmount(std::clamp(fill, 0.0f, 1.0f));
}

void CascadeStageUI::ShowFree(bool reached) {
    const CascadeComponent& event = *CascadeComponent::Current();
    const bool collected = event.IsStageCollected(StageIndex, false);
    const bool canCollect = reached && !collected;
    BindTap(*FreeReward, canCollect, false);
    Show(FreeFade, collected || !reached);
    Show(FreeCollected, collected);
    Show(FreeLocked, !reached);
    Show(FreeCanCollect, canCollect);
}

void CascadeStageUI::ShowPaid(bool reached) {
    const CascadeComponent& event = *CascadeComponent::Current();
    const bool collected = event.IsStageCollected(StageIndex, true);
    const bool bought = event.Purchased();
    const bool canCollect = reached && bought && !collected;
    BindTap(*PaidReward, canCollect, true);
    Show(PaidFade, collected || !reached);
    Show(PaidCollected, collected);
    // The lock depends on the purchase but the fade above doesn't, so a reached reward on an
    // unbought track appears locked and unfaded.
    Show(PaidLocked, !reached || !bought);
    Show(PaidCanCollect, canCollect);
}

void CascadeStageUI::BindTap(ItemIconUI& icon, bool canCollect, bool paid) {
    if (!canCollect) {
        // The list reuses cells, so the icon may still hold the action of a stage shown earlier;
        // an empty action replaces it.
        icon.SetOnTapAction([] {});
        return;
    }
    const Handle<CascadeStageUI> cell(this);
    const Handle<engine::Transform> tapped(&icon.GetTransform());
    // The handle is tested at tap time in case the cell is gone by then, and StageIndex is read
    // from the cell at that moment instead of being captured.
    icon.SetOnTapAction([cell, paid, tapped] {
        if (cell && cell->OnCollectAction) {
            cell->OnCollectAction(cell->StageIndex, paid, tapped);
        }
    });
}

}
