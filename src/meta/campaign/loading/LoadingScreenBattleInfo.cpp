/*
 * Fills the panel that presents the coming battle on the loading screen: level or opponent name,
 * powers, arena features, orders and a live preview. SetTo is the entry and expects the panel to
 * be active already; it writes the general texts first and lets an opponent or a clan war
 * overwrite them. The preview is either the opponent's hero or an enemy chosen from the arena's
 * first spawn, and the two parents are switched so that one shows. EachFrame keeps the enemy and
 * the participant count moving, and WhenDisabled drops the view and the arena, so each
 * presentation needs a new SetTo.
 */
#include "meta/campaign/loading/LoadingScreenBattleInfo.h"

#include "battle/runtime/arena/ActiveArenaFeatures.h"
#include "battle/runtime/arena/ArenaConfig.h"
#include "battle/runtime/arena/LevelsConfig.h"
#include "battle/runtime/hud/ArenaFeaturesListUI.h"
#include "battle/runtime/spawning/EnemyConfig.h"
#include "battle/runtime/spawning/SpawnConfig.h"
#include "battle/units/UnitView.h"
#include "battle/units/unit/HeorStatsStringExtensions.h"
#include "core/extensions/CollectionExtensions.h"
#include "core/routines/Wait.h"
#include "engine/animation/Animator.h"
#include "engine/format/Format.h"
#include "engine/math/Math.h"
#include "engine/math/Random.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "meta/campaign/loading/LoadingScreenOrderBoardTasks.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/campaign/main_chain/MainChainConfig.h"
#include "meta/clans/war/ClanWarComponent.h"
#include "meta/heroes/screens/HeroViewForUI.h"
#include "meta/menu/UI.h"
#include "meta/orderboard/OrderBoardQuestElement.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/pvp/PvpComponent.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/services/HeroRequests.h"
#include "meta/server_client/services/PlayerRequests.h"
#include "meta/server_client/services/PublicHeroInfo.h"
#include "meta/server_client/services/PublicPlayerInfo.h"
#include "presentation/localisation/LocalizationExtensions.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

/// A random preview elite version among the enemies that have one; none when none has.
EnemyConfigRef RandomEliteVersion(const std::vector<EnemyConfigRef>& enemies) {
    std::vector<EnemyConfigRef> versions;
    for (const EnemyConfigRef& enemy : enemies) {
        const Ref<EnemyConfig> config = enemy ? enemy.Get() : nullptr;
        if (config && config->GetPreviewEliteVersion()) {
            versions.push_back(config->GetPreviewEliteVersion());
        }
    }
    return versions.empty() ? EnemyConfigRef{} : CollectionExtensions::GetRandom(versions);
}

/// A random elite that the player's current campaign level has opened, whatever level the arena counts from; else
/// the fallback.
EnemyConfigRef UnlockedEliteOr(const EnemyConfigRef& fallback) {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    if (!profile || !profile->MainChain().Config() || !profile->MainChain().Config()->Levels) {
        return fallback;
    }
    // Uses the profile's campaign level, which may differ from the MainChainLevel in the arena's
    // features.
    const int level = profile->MainChain().Level();
    const std::vector<EnemyConfigRef>& elites =
        profile->MainChain().Config()->Levels->GetEliteEnemiesUnlockedAtLevel(level);
    return elites.empty() ? fallback : CollectionExtensions::GetRandom(elites);
}

}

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
    FIELD(OrderBoardTasks).Optional();
    FIELD(Animator).Optional();
    FIELD(ShowFeaturesDelay).Optional();
    FIELD(ParticipantsCountText).Optional();
    FIELD(HeroView).Optional();
    FIELD(HeroParent).Optional();
    FIELD(EnemyParent).Optional();
    FIELD(DefaultEnemy).Optional();
    FIELD(TestRoot).Optional();
    FIELD(ViewFitter).Optional();
    // Exposed by name because SetTo calls it only when there is no Animator; with one, the reveal
    // has to be triggered from outside this class.
    METHOD(OnShowFeatures);
}

void LoadingScreenBattleInfo::WhenCreated() {
    if (TestRoot) {
        TestRoot->SetActive(false);
    }
}

// The arena and its features must both be present, since the level text reads them without a
// check.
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
    // Comes before ShowOpponent, which replaces the enemy's power and its colour with the
    // opponent's while the hero's power stays as written here.
    ShowPowers(*arenaConfig);
    if (const std::optional<Opponent> opponent = FindOpponent(*arenaConfig)) {
        ShowOpponent(*opponent);
    } else {
        // A clan war without an opponent is fought against an enemy, so this text replaces the
        // level number set above.
        if (arenaConfig->BattleType == BattleType::ClanWar) {
            LevelText->SetText(Localized("clan_war.zombie_level"));
        }
        InitializeEnemyView();
    }
    if (ArenaFeaturesListUI) {
        ArenaFeaturesListUI->SetTo(*arenaConfig);
    }
    if (OrderBoardTasks && OrderBoardTasks->Refresh() > 0) {
        OrderBoardTasks->GetSceneObject().SetActive(true);
    }
    if (!Animator) {
        OnShowFeatures();
    }
}

/// The arena's current opponent, or the player whose shelter the clan war attacks; the power of a clan-war opponent
/// is that of its card.
std::optional<LoadingScreenBattleInfo::Opponent>
LoadingScreenBattleInfo::FindOpponent(const game::ArenaConfig& config) {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    if (!profile) {
        return std::nullopt;
    }
    // A PvP battle without an opponent falls through to the check below, which returns none, and
    // so it gets an enemy preview.
    if (config.BattleType == BattleType::Pvp && profile->Pvp().Opponent()) {
        const PvpOpponentsResponse::Opponent& opponent = *profile->Pvp().Opponent();
        return Opponent{.Id = opponent.Id, .Power = opponent.Power};
    }
    const std::string& clanWarOpponent = profile->ClanWar().OpponentId();
    if (config.BattleType != BattleType::ClanWar || clanWarOpponent.empty()) {
        return std::nullopt;
    }
    const Ref<PublicPlayerInfo> card = profile->Server().Players().GetShortPlayerInfo(clanWarOpponent);
    // The id alone makes an opponent. Without a card the power counts as 0, and ShowOpponent
    // leaves the name empty.
    return Opponent{.Id = clanWarOpponent, .Power = card ? card->Statistics.Power : 0};
}

/// The opponent's name stands where the level would, its power against the hero's, and its hero instead of an enemy.
void LoadingScreenBattleInfo::ShowOpponent(const Opponent& opponent) {
    PlayerProfile& profile = *IGetCurrentPlayer::Profile();
    const Ref<PublicPlayerInfo> card = profile.Server().Players().GetShortPlayerInfo(opponent.Id);
    // The name comes from another player's card, so markup is turned off and any tags in it appear
    // as plain characters.
    LevelText->SetMarkup(false);
    LevelText->SetText(card ? card->Name : std::string{});
    if (EnemyPowerText) {
        const float power = static_cast<float>(opponent.Power);
        EnemyPowerText->SetText(HeorStatsStringExtensions::ToPowerString(power));
        UI::SetEnemyPowerColor(*EnemyPowerText, static_cast<float>(MainChainComponent::HeroPower()), power);
    }
    // The panel is reused, and an enemy view from an earlier presentation would otherwise live on
    // under the hidden parent.
    DestroyEnemyView();
    if (EnemyParent) {
        EnemyParent->SetActive(false);
    }
    if (HeroParent) {
        HeroParent->SetActive(true);
    }
    if (HeroView) {
        HeroView->Refresh(*profile.Server().Heroes().GetHeroInfo(opponent.Id));
    }
}

void LoadingScreenBattleInfo::ShowPowers(const game::ArenaConfig& config) {
    // Scale.Power decides whether powers are shown at all, while the number on the label and its
    // colour come from Scale.PowerUI.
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

// Takes the first candidate that exists: the spawn's boss, its chosen preview enemy, an elite
// version of an enemy new at this level, one of its elites, an elite version of a basic enemy, and
// last an elite unlocked by the player or DefaultEnemy. The eyes are hidden where an elite only
// stands in for another enemy, and stay visible where the spawn itself supplies the boss, the
// preview enemy or the elite. Without a spawn the preview stays empty.
void LoadingScreenBattleInfo::InitializeEnemyView() {
    if (EnemyParent) {
        EnemyParent->SetActive(true);
    }
    if (HeroParent) {
        HeroParent->SetActive(false);
    }
    DestroyEnemyView();
    // Only the first entry of Infos is looked at, and an arena without entries counts as having no
    // spawn.
    const Ref<SpawnConfig> spawn =
        ArenaConfig && !ArenaConfig->Infos.empty() ? ArenaConfig->Infos[0].LoadSpawn() : nullptr;
    if (!spawn) {
        return;
    }
    if (const EnemyConfigRef boss = spawn->TryGetBossConfig()) {
        SetEnemyView(boss, false);
        return;
    }
    if (spawn->EnemyConfigForPreview) {
        SetEnemyView(spawn->EnemyConfigForPreview, false);
        return;
    }
    const int level = ArenaConfig->Features ? ArenaConfig->Features->MainChainLevel : 0;
    if (const EnemyConfigRef fresh = RandomEliteVersion(spawn->GetNewEnemies(level))) {
        SetEnemyView(fresh, true);
        return;
    }
    const std::vector<EnemyConfigRef> elites = spawn->GetEliteEnemies();
    if (!elites.empty()) {
        SetEnemyView(CollectionExtensions::GetRandom(elites), false);
        return;
    }
    if (const EnemyConfigRef basic = RandomEliteVersion(spawn->GetBasicEnemies())) {
        SetEnemyView(basic, true);
        return;
    }
    // The last resort does not depend on what the spawn contains, so a spawn with no usable enemy
    // can still show something.
    SetEnemyView(UnlockedEliteOr(DefaultEnemy), true);
}

/// The enemy's view under the preview's parent, at its first frame, fitted into the frame and running on real time.
void LoadingScreenBattleInfo::SetEnemyView(const EnemyConfigRef& enemy, bool hideEyes) {
    const Ref<EnemyConfig> config = enemy ? enemy.Get() : nullptr;
    if (!config || !config->View || !EnemyParent) {
        return;
    }
    // The preview comes before the battle, and takes nothing from the draws that the battle's seeded run will make.
    const engine::Random::Aside aside;
    UnitView = Instantiate(config->View, Handle<Transform>(&EnemyParent->GetTransform()));
    for (const Handle<engine::Animator>& animator :
         UnitView->GetComponentsInChildren<engine::Animator>(Inactive::Include)) {
        // An update with zero time applies the first pose without moving the animation on, so the
        // view does not appear in its template pose.
        animator->Update(0.0f);
        // The preview keeps moving even if the game's time is stopped during the load.
        animator->UpdateMode = engine::AnimatorUpdate::Unscaled;
    }
    if (hideEyes) {
        for (const Handle<Transform>& child : UnitView->GetComponentsInChildren<Transform>(Inactive::Include)) {
            // Compared by prefix, so that numbered or otherwise extended names of the eyes are
            // caught too. Inactive children are searched as well, but an eye that is switched on
            // later is not hidden again here.
            if (child->GetSceneObject().Name().starts_with(EnemyViewFitter::EliteEyeName)) {
                child->GetSceneObject().SetActive(false);
            }
        }
    }
    // Must come before Fit, whose sampling advances the tickables collected here; without them the
    // measured bounds would miss their movement.
    UnitView->CollectTickables();
    ViewFitter->Fit(*config, *UnitView);
}

void LoadingScreenBattleInfo::DestroyEnemyView() {
    if (UnitView) {
        Destroy(Handle<SceneItem>(&UnitView->GetSceneObject()));
    }
    // Cleared at once, so EachFrame stops ticking the view and a second call finds nothing to
    // destroy.
    UnitView = {};
}

void LoadingScreenBattleInfo::Hide() {
    // Only raises the flag for the animation. The panel stays active, and LoadingScreen waits
    // BattleInfoAfterTime before it opens the curtain.
    if (Animator) {
        Animator->SetBool(IsHiding, true);
    }
}

void LoadingScreenBattleInfo::OnShowFeatures() {
    StartRoutine(RevealFeatures());
}

/// The features come in one after another, then the orders.
Routine LoadingScreenBattleInfo::RevealFeatures() {
    if (ArenaFeaturesListUI) {
        // Inactive animators are not included here. The delay also follows the last feature: three
        // of them with a delay of 0.2 start at about 0, 0.2 and 0.4 seconds, and the orders at
        // about 0.6.
        for (const Handle<engine::Animator>& animator :
             ArenaFeaturesListUI->GetSceneObject().GetComponentsInChildren<engine::Animator>()) {
            animator->SetBool(IsShowing, true);
            co_yield Wait::InFixedUpdate(ShowFeaturesDelay);
        }
    }
    if (!OrderBoardTasks) {
        co_return;
    }
    // The list is taken once, before the waits. An element may be destroyed while the routine is
    // paused, which is why each handle is tested again when its turn comes.
    const std::vector<Handle<OrderBoardQuestElement>> elements = OrderBoardTasks->ActiveElements();
    for (const Handle<OrderBoardQuestElement>& element : elements) {
        if (element) {
            element->GetSceneObject().SetActive(true);
        }
        co_yield Wait::InFixedUpdate(ShowFeaturesDelay);
    }
}

void LoadingScreenBattleInfo::WhenDisabled() {
    // LoadingScreen holds its curtain while this flag is set, so it must not carry over to the
    // next presentation.
    TestMode = false;
    DestroyEnemyView();
    // Without an arena EachFrame stops counting participants, and UpdateParticipantsCount is not
    // reached with a null config.
    ArenaConfig = nullptr;
    LoadingTime = 0.0f;
}

void LoadingScreenBattleInfo::EachFrame() {
    if (UnitView) {
        // Ticking the preview may draw random numbers, and these must stay out of the battle's
        // seeded run just like those drawn when the view is made.
        const engine::Random::Aside aside;
        UnitView->UpdateTickables(Time::UnscaledDelta());
    }
    if (ArenaConfig && ArenaConfig->BattleType == BattleType::Pvp) {
        // Real time, to match the real-time wait in LoadingScreen that BeforeLoadTime describes.
        LoadingTime += Time::UnscaledDelta();
        UpdateParticipantsCount();
    }
}

/// The bots join as the load goes on; the player is always there.
void LoadingScreenBattleInfo::UpdateParticipantsCount() {
    // A load time of zero or less would make the division below meaningless, so the label is left
    // as it is.
    if (!ParticipantsCountText || BeforeLoadTime <= 0.0f) {
        return;
    }
    const float share = std::clamp(LoadingTime / BeforeLoadTime, 0.0f, 1.0f);
    // Rounds to the nearest whole bot, and with the default rounding mode a half goes to the even
    // number. With 9 bots and 2 seconds, half a second gives 2.25, so 2 bots and the label 3/10;
    // one second gives 4.5, so 4 bots and 5/10.
    const int joined = static_cast<int>(std::nearbyint(share * static_cast<float>(ArenaConfig->BotsCount)));
    // Both numbers include the player, so the count runs from 1 up to the full total, which the
    // clamp above keeps it from passing.
    ParticipantsCountText->SetText(Format("{0}/{1}", joined + 1, ArenaConfig->BotsCount + 1));
}

}
