/*
 * Fills the cascade event's row from the event's live state and the two numbers saved at the
 * battle's start. Init() picks one stage, the first not yet collected or else the active one, and
 * passes its index on, so that rewards and progress describe the same stage. ShowRewards() and
 * ShowProgress() dereference the current event and the stage unchecked, so they may run only after
 * Init() has found both.
 */
#include "meta/campaign/result/CascadeChangeUI.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "meta/events/cascade/CascadeComponent.h"
#include "meta/events/cascade/CascadeTypeConfig.h"
#include "meta/leagues/LeagueComponent.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/server_client/LeaderboardMessages.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"

#include <algorithm>

namespace game {

DESCRIBE(CascadeChangeUI, Component) {
    FIELD(ScoreIcon).Optional();
    FIELD(Caption).Optional();
    FIELD(Place).Optional();
    FIELD(Progress).Optional();
    FIELD(ProgressText).Optional();
    FIELD(FillGreen).Optional();
    FIELD(FreeReward).Optional();
    FIELD(FreeClaimFx).Optional();
    FIELD(PaidReward).Optional();
    FIELD(PaidClaimFx).Optional();
    FIELD(PaidLocker).Optional();
}

namespace {

void Show(const Handle<SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}

// Without a current event or its type configuration the whole object is switched off, and a stage
// that the configuration cannot supply ends the same way. Nothing here switches it on again; that
// is left to the caller.
void CascadeChangeUI::Init(int scoreAtStart, int stageAtStart) {
    const CascadeComponent* event = CascadeComponent::Current();
    const Ref<CascadeTypeConfig> variant = event ? event->TypeConfig() : nullptr;
    if (!variant) {
        GetSceneObject().SetActive(false);
        return;
    }
    if (ScoreIcon && variant->ScoreIcon) {
        ScoreIcon->SetSprite(variant->ScoreIcon);
    }
    if (Caption) {
        Caption->SetText(Localized(variant->Title));
    }
    // A negative index means that no stage waits to be collected; the row then follows the active
    // stage, and currentProgress carries that choice into the methods below.
    int stageIndex = event->GetFirstNotCollectedStageIndex();
    const bool currentProgress = stageIndex < 0;
    if (currentProgress) {
        stageIndex = event->ActiveStage();
    }
    const CascadeTypeConfig::StageData* stage = variant->StageAt(stageIndex);
    if (!stage) {
        GetSceneObject().SetActive(false);
        return;
    }
    ShowRewards(stageIndex, currentProgress);
    ShowProgress(stageIndex, stage->Score, currentProgress, scoreAtStart, stageAtStart);
    ShowPlace();
}

/// The claim effects mark what this stage still holds; the paid one only once the paid track is open.
void CascadeChangeUI::ShowRewards(int stageIndex, bool currentProgress) {
    const CascadeComponent& event = *CascadeComponent::Current();
    const CascadeTypeConfig::StageData& stage = *event.TypeConfig()->StageAt(stageIndex);
    if (FreeReward && stage.FreeReward) {
        FreeReward->Init(stage.FreeReward);
    }
    if (PaidReward && stage.PaidReward) {
        PaidReward->Init(stage.PaidReward);
    }
    Show(FreeClaimFx, !currentProgress && !event.IsStageCollected(stageIndex, false));
    Show(PaidClaimFx, !currentProgress && event.Purchased() && !event.IsStageCollected(stageIndex, true));
    Show(PaidLocker, !event.Purchased());
}

/// The bar starts where the stage stood before the battle and ends where it stands now: full for a stage that waits
/// to be collected.
void CascadeChangeUI::ShowProgress(int stageIndex, int stageScore, bool currentProgress, int scoreAtStart,
                                   int stageAtStart) {
    const CascadeComponent& event = *CascadeComponent::Current();
    const float score = static_cast<float>(stageScore);
    // For a waiting stage of 100 points that stood at 30 when the battle began, the bar starts at
    // 30 / 100 = 0.3 and ends at 1. A waiting stage other than the one active at the start is full
    // from the start, so none of it is marked as gained.
    const float startScore = stageAtStart == stageIndex ? static_cast<float>(scoreAtStart) : score;
    // The test keeps a stage that needs no points from dividing by zero, and draws it as full.
    const float start = score > 0.0f ? std::clamp(startScore / score, 0.0f, 1.0f) : 1.0f;
    const float end = currentProgress ? event.ActiveStageProgress() : 1.0f;
    if (Progress) {
        Progress->SetValueWithoutNotify(start);
    }
    if (FillGreen) {
        RectTransform& rect = FillGreen->UseRectTransform();
        // The anchors alone span the green part from start to end, so the offsets are zeroed;
        // max() keeps its right edge from falling left of its left one.
        rect.SetAnchors({start, 0.0f}, {std::max(start, end), 1.0f});
        rect.SetOffsets({0.0f, 0.0f}, {0.0f, 0.0f});
    }
    if (ProgressText) {
        ProgressText->SetText(engine::Format("{0}/{1}", currentProgress ? event.Score() : stageScore, stageScore));
    }
}

void CascadeChangeUI::ShowPlace() {
    if (!Place) {
        return;
    }
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    const Ref<LeagueComponent::Leaderboard> board =
        profile ? profile->League().GetLeaderboard(LeaderboardType::Cascade) : nullptr;
    // Place counts from zero, so 0 is shown as 1; a missing profile or board gives -1 and a dash.
    const int place = board ? board->Place : -1;
    Place->SetText(place < 0 ? std::string("-") : Localized("league_ui.place", place + 1));
}

}
