#include "meta/campaign/loading/LoadingScreenBattleInfo.h"

#include "battle/runtime/arena/ActiveArenaFeatures.h"
#include "battle/runtime/arena/ArenaConfig.h"
#include "battle/runtime/hud/ArenaFeaturesListUI.h"
#include "battle/units/unit/HeorStatsStringExtensions.h"
#include "core/routines/Wait.h"
#include "engine/animation/Animator.h"
#include "engine/format/Format.h"
#include "engine/math/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/menu/UI.h"
#include "presentation/localisation/LocalizationExtensions.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

const AnimatorId IsHiding("IsHiding");
const AnimatorId IsShowing("IsShowing");

}

DESCRIBE(LoadingScreenBattleInfo, Component) {
    FIELD(LevelTextContainer).Optional();
    FIELD(PvpParticipantsContainer).Optional();
    FIELD(LevelText);
    FIELD(PowerContainer).Optional();
    FIELD(HeroPowerText).Optional();
    FIELD(EnemyPowerText).Optional();
    FIELD(ArenaFeaturesListUI).Optional();
    FIELD(Animator).Optional();
    FIELD(ShowFeaturesDelay).Optional();
    FIELD(ParticipantsCountText).Optional();
    FIELD(HeroParent).Optional();
    FIELD(EnemyParent).Optional();
    FIELD(TestRoot).Optional();
    METHOD(OnShowFeatures);
}

void LoadingScreenBattleInfo::WhenCreated() {
    if (TestRoot) {
        TestRoot->SetActive(false);
    }
}

void LoadingScreenBattleInfo::SetTo(const Ref<game::ArenaConfig>& arenaConfig, float beforeLoadTime) {
    ArenaConfig = arenaConfig;
    BeforeLoadTime = beforeLoadTime;
    LoadingTime = 0.0f;
    if (LevelTextContainer) {
        LevelTextContainer->SetActive(true);
    }
    if (PvpParticipantsContainer) {
        PvpParticipantsContainer->SetActive(false);
    }
    LevelText->SetText(Localized("common.level", arenaConfig->Features->MainChainLevel));
    ShowPowers(*arenaConfig);
    // TODO(feature): a PvP or clan-war battle presents its opponent's name, power and hero, once those modes exist.
    InitializeEnemyView();
    if (ArenaFeaturesListUI) {
        ArenaFeaturesListUI->SetTo(*arenaConfig);
    }
    // TODO(feature): the order board's tasks of the level show beside the features, once the order board exists.
}

void LoadingScreenBattleInfo::ShowPowers(const game::ArenaConfig& config) {
    const bool hasPower = config.Scale.Power > 0.0f;
    if (PowerContainer) {
        PowerContainer->SetActive(hasPower);
    }
    if (!hasPower || !HeroPowerText || !EnemyPowerText) {
        return;
    }
    const int heroPower = MainChainComponent::HeroPower();
    HeroPowerText->SetText(HeorStatsStringExtensions::ToPowerString(heroPower));
    EnemyPowerText->SetText(HeorStatsStringExtensions::ToPowerString(config.Scale.PowerUI));
    UI::SetEnemyPowerColor(*EnemyPowerText, static_cast<float>(heroPower), config.Scale.PowerUI);
}

void LoadingScreenBattleInfo::InitializeEnemyView() {
    if (EnemyParent) {
        EnemyParent->SetActive(true);
    }
    if (HeroParent) {
        HeroParent->SetActive(false);
    }
    // TODO(feature): the preview of the level's boss or newest elite enemy, once EnemyViewFitter fits unit views.
}

void LoadingScreenBattleInfo::Hide() {
    if (Animator) {
        Animator->SetBool(IsHiding, true);
    }
}

void LoadingScreenBattleInfo::OnShowFeatures() {
    StartRoutine(RevealFeatures());
}

Routine LoadingScreenBattleInfo::RevealFeatures() {
    if (!ArenaFeaturesListUI) {
        co_return;
    }
    for (const Handle<engine::Animator>& animator :
         ArenaFeaturesListUI->GetSceneObject().GetComponentsInChildren<engine::Animator>()) {
        animator->SetBool(IsShowing, true);
        co_yield Wait::InFixedUpdate(ShowFeaturesDelay);
    }
}

void LoadingScreenBattleInfo::WhenDisabled() {
    TestMode = false;
    ArenaConfig = nullptr;
    LoadingTime = 0.0f;
}

void LoadingScreenBattleInfo::EachFrame() {
    if (ArenaConfig && ArenaConfig->BattleType == BattleType::Pvp) {
        LoadingTime += Time::UnscaledDelta();
        UpdateParticipantsCount();
    }
}

/// The bots join as the load goes on; the player is always there.
void LoadingScreenBattleInfo::UpdateParticipantsCount() {
    if (!ParticipantsCountText || BeforeLoadTime <= 0.0f) {
        return;
    }
    const float share = std::clamp(LoadingTime / BeforeLoadTime, 0.0f, 1.0f);
    const int joined = static_cast<int>(std::nearbyint(share * static_cast<float>(ArenaConfig->BotsCount)));
    ParticipantsCountText->SetText(Format("{0}/{1}", joined + 1, ArenaConfig->BotsCount + 1));
}

}
