/*
 * Shows one boss of the clan raid and handles taps on it and on its chest. Init derives the
 * locked, open or beaten state from the clan's raid progress and sets the scene objects to match;
 * ShowBoss then styles the enemy's view. OnBoss relies on the Stage and CanStart that Init stored,
 * so Init has to run first and again whenever the raid's progress changes. OnChest calls it itself
 * after a successful opening.
 */
#include "meta/clans/raid/ClanRaidBossUI.h"

#include "battle/runtime/arena/LevelPreset.h"
#include "battle/runtime/spawning/EnemyConfig.h"
#include "battle/runtime/spawning/SpawnConfig.h"
#include "battle/units/UnitView.h"
#include "core/extensions/CollectionExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Slider.h"
#include "meta/clans/clan/ClanComponent.h"
#include "meta/clans/clan/ClanRaidConfig.h"
#include "meta/clans/raid/ClanRaidStartUI.h"
#include "meta/clans/war/ClanWarEnemyView.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/ReceivedRewards.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"

#include <algorithm>

namespace game {

DESCRIBE(ClanRaidBossUI, Component) {
    FIELD(Chest).Optional();
    FIELD(ChestOpen).Optional();
    FIELD(Raid).Optional();
    FIELD(Boss).Optional();
    FIELD(BossContainer);
    FIELD(BossHpSlider);
    FIELD(BossHp).Optional();
    FIELD(ClanRaidStartUI);
    METHOD(OnBoss);
    METHOD(OnChest);
}

namespace {

// Playback speed for the animators of an unlocked boss; a locked one gets 0 and holds its pose.
constexpr float AwakeSpeed = 0.3f;

/// The boss of a raid stage: the enemy its boss level shows.
Ref<EnemyConfig> BossOfStage(const ClanRaidConfig& config, std::int32_t raidIndex, std::int32_t stage) {
    const LevelPreset* preset = config.GetBoss(raidIndex, stage);
    if (!preset) {
        return nullptr;
    }
    const std::vector<ArenaInfo> arenas = preset->GetData();
    // The preview comes from the first arena alone; the empty test keeps front() from being called
    // on an empty list.
    const Ref<SpawnConfig> spawn = arenas.empty() ? nullptr : arenas.front().LoadSpawn();
    return spawn ? spawn->GetEnemyForPreview(false).Get() : nullptr;
}

}

// Without a configuration the level is 0, so OnBoss finds no missing levels and shows no message.
std::int32_t ClanRaidBossUI::UnlockLevel() const {
    const ClanRaidConfig* config = Profile().Clan().RaidConfig();
    return config ? CollectionExtensions::GetClamp(config->BossUnlockLevels, Stage) : 0;
}

// The share of health the clan has removed, where 0 is untouched and 1 or more is beaten. A stage
// with no record counts as untouched.
float ClanRaidBossUI::HealthTaken() const {
    return CollectionExtensions::GetSafe(Profile().Clan().Raid().Bosses, Stage, 0.0f);
}

void ClanRaidBossUI::Init(std::int32_t stage) {
    // Stage has to be stored before the calls below, because UnlockLevel and HealthTaken both read
    // it.
    Stage = stage;
    const ClanRaidConfig* config = Profile().Clan().RaidConfig();
    if (!config) {
        return;
    }
    const ClanComponent::RaidInfo& raid = Profile().Clan().Raid();
    const std::int32_t unlock = UnlockLevel();
    const float taken = HealthTaken();
    const bool beaten = taken >= 1.0f;
    // Reaching the level is enough: with an unlock level of 5, a clan at 4 is locked out and one
    // at 5 may fight.
    const bool locked = raid.Levels < unlock;
    CanStart = !locked && !beaten;
    const bool chestOpened = std::ranges::find(raid.Chests, stage) != raid.Chests.end();
    if (ChestOpen) {
        ChestOpen->SetActive(chestOpened);
    }
    if (Chest) {
        // The closed chest appears only between the kill and the opening; afterwards ChestOpen
        // takes its place.
        Chest->SetActive(beaten && !chestOpened);
    }
    if (Raid) {
        Raid->SetActive(true);
    }
    if (Boss) {
        Boss->SetActive(!beaten);
    }
    if (BossHp) {
        // The cast drops the fraction, so with 0.255 taken the label shows 74%, while the slider
        // below keeps the exact value.
        BossHp->SetText(Format("{0}%", static_cast<int>((1.0f - taken) * 100.0f)));
    }
    BossHpSlider->GetSceneObject().SetActive(CanStart);
    BossHpSlider->SetValue(1.0f - taken);
    if (beaten) {
        ClanWarEnemyView::Clear(BossContainer);
        // The remembered enemy is dropped together with its view, so a later Init can show the
        // same enemy again.
        BossEnemyConfig = nullptr;
        return;
    }
    const Ref<EnemyConfig> enemy = BossOfStage(*config, raid.Index, stage);
    if (enemy && enemy != BossEnemyConfig) {
        BossEnemyConfig = enemy;
        ShowBoss(enemy, locked);
    }
}

void ClanRaidBossUI::ShowBoss(const Ref<EnemyConfig>& enemy, bool locked) {
    const Handle<UnitView> view = ClanWarEnemyView::Show(*enemy, BossContainer);
    if (!view) {
        return;
    }
    const ClanRaidConfig* config = Profile().Clan().RaidConfig();
    const engine::Color tint = locked && config ? config->RaidBossDisabledColor : engine::Color::White;
    // Inactive children are included in all three loops, so parts of the boss that are switched on
    // later already have the right look.
    for (const Handle<engine::Animator>& animator :
         view->GetComponentsInChildren<engine::Animator>(Inactive::Include)) {
        animator->Speed = locked ? 0.0f : AwakeSpeed;
    }
    for (const Handle<engine::SpriteRenderer>& sprite :
         view->GetComponentsInChildren<engine::SpriteRenderer>(Inactive::Include)) {
        sprite->Color = tint;
    }
    for (const Handle<engine::ParticleSystem>& particles :
         view->GetComponentsInChildren<engine::ParticleSystem>(Inactive::Include)) {
        particles->EmissionEnabled = !locked;
        if (locked) {
            particles->Stop();
            particles->Clear();
        } else {
            particles->Play();
        }
    }
}

void ClanRaidBossUI::OnBoss() {
    if (CanStart) {
        if (const Handle<game::ClanRaidStartUI> popup = UI::ShowPopup(ClanRaidStartUI)) {
            popup->Init(Stage);
        }
        return;
    }
    // Reached when the boss is locked or beaten. With an unlock level of 5 and a clan at 3 the
    // message names 2 levels; once the level is reached, a tap on a beaten boss does nothing.
    const std::int32_t missing = UnlockLevel() - Profile().Clan().Raid().Levels;
    if (missing >= 1) {
        UI::ShowGlobalMessage(Localized("clan_raid.boss_comlete_level", missing));
    }
}

void ClanRaidBossUI::OnChest() {
    const Ref<ReceivedRewards> rewards = Profile().Clan().OpenRaidChest(Stage);
    if (rewards) {
        UI::ShowRewards(rewards.Get());
        // Opening the chest changes the raid's state, so the view is rebuilt from it. Without
        // rewards nothing is shown or rebuilt.
        Init(Stage);
    }
}

}
