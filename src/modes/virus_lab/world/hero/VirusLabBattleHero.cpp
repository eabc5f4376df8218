// The world controller's care of the hero: set-up with the lab's skills, placing and health from the saved state,
// death and the reload, the base zone, focus points, direction, attack blocking and the level-up text.

#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/runtime/arena/Landscape.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/units/Damage.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/unit/HeroStats.h"
#include "battle/units/unit/HeroView.h"
#include "battle/units/weapons/RangedWeapon.h"
#include "battle/units/weapons/RangedWeaponConfig.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "meta/heroes/HeroesComponent.h"
#include "meta/menu/UI.h"
#include "meta/profile/Game.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/server_client/services/PublicHeroInfo.h"
#include "modes/virus_lab/objects/enemies/VirusLabFlyingSpawn.h"
#include "modes/virus_lab/objects/enemies/VirusLabWeaponTargets.h"
#include "modes/virus_lab/objects/loot/VirusLabInventory.h"
#include "modes/virus_lab/quests/focus/VirusLabFocusTarget.h"
#include "modes/virus_lab/scripting/cutscenes/VirusLabCutsceneCamera.h"
#include "modes/virus_lab/scripting/cutscenes/VirusLabCutscenes.h"
#include "modes/virus_lab/shops/VirusLabSkillConfig.h"
#include "modes/virus_lab/state/VirusLabComponent.h"
#include "modes/virus_lab/state/VirusLabConfig.h"
#include "modes/virus_lab/ui/hud/VirusLabLevelUpTextUI.h"
#include "modes/virus_lab/ui/screens/VirusLabLoseUI.h"
#include "modes/virus_lab/ui/screens/VirusLabPauseWhileOpen.h"
#include "modes/virus_lab/world/VirusLabBattle.h"
#include "modes/virus_lab/world/hero/VirusLabBaseZone.h"
#include "modes/virus_lab/world/hero/VirusLabHeroPoints.h"
#include "modes/virus_lab/world/hero/VirusLabRespawnPoint.h"
#include "presentation/widgets/ModalWindow.h"

#include <algorithm>

namespace game {

namespace {

/// The least countdown after a death, so that the death window shows in a later frame.
constexpr float LeastRespawnDelay = 0.01f;

/// Applies the levels of a skill that this hero has not had yet: the init action with the first, then the upgrade
/// action once for each level. The applied level moves on after each action, so that the skill's value getter reads
/// the bonus of the level being applied.
void ApplySkill(const Ref<VirusLabSkillConfig>& skill, Hero& hero, const UnitActionContext& context,
                std::unordered_map<Ref<VirusLabSkillConfig>, std::int32_t>& appliedLevels) {
    // An empty entry in the configuration's skill list is passed over.
    if (!skill) {
        return;
    }
    const std::int32_t level = VirusLabBattle::VirusLab().GetSkillLevel(skill.Get());
    // A skill seen for the first time is inserted with level 0. The reference stays valid while
    // the actions run, as an unordered_map does not move its elements when it grows.
    std::int32_t& applied = appliedLevels[skill];
    if (applied == 0 && level >= 1 && skill->InitAction) {
        skill->InitAction->Apply(hero, context);
    }
    // With 1 level applied and 3 bought, the loop runs twice, for levels 2 and 3. With both equal
    // it does nothing, so calling this again is harmless. A level without an upgrade action is
    // still counted.
    while (applied < level) {
        if (skill->UpgradedAction) {
            skill->UpgradedAction->Apply(hero, context);
        }
        ++applied;
    }
}

}

// --- Set-up ------------------------------------------------------------------------------------------------------

void VirusLabBattle::ApplyToHero(game::Hero& hero) {
    if (hero.Transform) {
        if (const Handle<HeroView> view = Cast<HeroView>(hero.Transform->View.Get())) {
            if (const Ref<PublicHeroInfo> look = Profile()->Heroes().GetPublicHeroInfo()) {
                look->InitView(view, {}, 2, false);
            }
        }
    }
    const Ref<VirusLabConfig>& config = Config();
    // The weapon comes before the skills and the range refresh, since RefreshWeaponsRange only
    // reaches weapons the hero already has.
    if (config->StartWeapon) {
        hero.AddWeapon(*config->StartWeapon, -1, true);
    }
    // A new hero has had no skill actions yet. Leftover levels from an earlier hero would make
    // ApplySkill skip them.
    AppliedSkillLevels.clear();
    const UnitActionContext context{&hero};
    for (const Ref<VirusLabSkillConfig>& skill : config->AllSkills) {
        ApplySkill(skill, hero, context, AppliedSkillLevels);
    }
    RefreshWeaponsRange(hero);
}

float VirusLabBattle::GetSkillApplyBonus(const Ref<VirusLabSkillConfig>& skill) const {
    if (!skill) {
        return 0.0f;
    }
    const auto applied = AppliedSkillLevels.find(skill);
    // During ApplySkill the map still holds the level before the one being applied, hence the + 1
    // below: while level 3 is applied, the map says 2 and the bonus of 3 is returned. A skill not
    // in the map gives the bonus of level 1.
    const std::int32_t level = applied == AppliedSkillLevels.end() ? 0 : applied->second;
    return skill->GetBonus(level + 1);
}

void VirusLabBattle::ApplySkillUpgrade(const Ref<VirusLabSkillConfig>& skill) {
    if (!Hero) {
        return;
    }
    // Only the levels bought since the last call are applied, so the caller need not say how many
    // there are.
    ApplySkill(skill, *Hero, UnitActionContext{Hero.Get()}, AppliedSkillLevels);
}

void VirusLabBattle::ApplyAllSkillUpgrades() {
    if (!Hero) {
        return;
    }
    const UnitActionContext context{Hero.Get()};
    for (const Ref<VirusLabSkillConfig>& skill : Config()->AllSkills) {
        ApplySkill(skill, *Hero, context, AppliedSkillLevels);
    }
}

void VirusLabBattle::OnHeroStatChanged(HeroStatType type, float) {
    // The flying spawn's health is refreshed whenever the hero's attack changes.
    if (type == HeroStatType::Attack && FlyingSpawn) {
        FlyingSpawn->RefreshHealth();
    }
    if (type == HeroStatType::AttackRange && Hero) {
        RefreshWeaponsRange(*Hero);
    }
}

void VirusLabBattle::RefreshWeaponsRange(game::Hero& hero) {
    const float range = hero.Stats ? hero.Stats->AttackRange : 0.0f;
    // Without stats or with a range of 0, the weapons and the shared targeting keep the range they
    // have.
    if (range <= 0.0f) {
        return;
    }
    for (const Ref<Weapon>& weapon : hero.GetWeapons()) {
        if (RangedWeapon* ranged = Cast<RangedWeapon>(weapon.Get())) {
            ranged->SetRangeBase(range);
        }
    }
    // The shared targeting gets the same radius as the weapons, so that targets are looked for as
    // far as the weapons reach.
    if (WeaponTargets) {
        WeaponTargets->SetRadius(range);
    }
}

// --- Place, health and saving ------------------------------------------------------------------------------------

void VirusLabBattle::PlaceHero() {
    VirusLabComponent& event = VirusLab();
    // With no saved position the hero stays where it was created, and this counts as being back at
    // the base.
    if (!event.HasHeroPosition()) {
        HeroReturnedToBase = true;
        return;
    }
    const bool expired = event.IsHeroPositionExpired();
    HeroReturnedToBase = expired;
    Vector2 position = event.HeroPosition();
    if (expired) {
        position = GetReturnPosition();
        // An expired position also refills the saved health. ApplyHeroHealth reads that value, so
        // it has to run after PlaceHero for the hero to come back with full health.
        if (Hero && Hero->Health) {
            event.SaveHeroHealth(Hero->Health->MaxHealth());
        }
    }
    if (Hero && Hero->Transform) {
        Hero->Transform->Teleport(position);
    }
    // The view's transform is set as well as the unit's position, so the two agree at once.
    SyncHeroTransform(position);
    event.SaveHeroPosition(position);
}

void VirusLabBattle::ApplyHeroHealth() {
    VirusLabComponent& event = VirusLab();
    if (!event.HasHeroHealth() || !Hero || !Hero->Health) {
        return;
    }
    UnitHealth& health = *Hero->Health;
    const float maximum = health.MaxHealth();
    // At least 1 health is kept, so a saved 0 cannot kill the hero on loading: with a maximum of
    // 100 it becomes 1, and 99 is taken off. The inner max keeps the upper bound from falling
    // below the lower one, which std::clamp requires.
    const float kept = std::clamp(event.HeroHealth(), 1.0f, std::max(maximum, 1.0f));
    const float missing = maximum - kept;
    if (missing <= 0.0f) {
        return;
    }
    // Saved health is restored by taking the missing part off as damage, which gives the right
    // result only when the hero is at full health beforehand. Defence is ignored so that it does
    // not reduce the amount.
    Damage damage;
    damage.Value = missing;
    damage.IgnoreDefence = true;
    health.ReceiveDamage(damage, true, false, "");
}

void VirusLabBattle::SyncHeroTransform(Vector2 position) {
    if (Hero && Hero->Transform && Hero->Transform->View) {
        Hero->Transform->View->GetTransform().SetPosition({position.X, position.Y, 0.0f});
    }
}

// --- Death -------------------------------------------------------------------------------------------------------

void VirusLabBattle::HandleHeroDeath() {
    // A configured delay of 0 becomes 0.01, so the countdown is above 0 for at least a moment.
    RespawnTimeLeft = std::max(Config()->RespawnDelay, LeastRespawnDelay);
    SetInputBlocked(this, true);
    VirusLabComponent& event = VirusLab();
    // Position and full health are saved now, before the reload, because the reloaded scene places
    // the hero from the saved state.
    event.SaveHeroPosition(GetReturnPosition());
    if (Hero && Hero->Health) {
        event.SaveHeroHealth(Hero->Health->MaxHealth());
    }
}

void VirusLabBattle::ShowDeathUI() {
    const Handle<ModalWindow> window = UI::ShowPopup(Config()->DeathUI);
    // Input has been blocked since the death, so without a window to close the reload starts at
    // once; otherwise the player would be stuck.
    if (!window) {
        Respawn();
        return;
    }
    window->GetSceneObject().AddComponent<VirusLabPauseWhileOpen>();
    // The callbacks capture nothing and look up the active battle when called, because the window
    // may outlive the battle that opened it.
    window->OnClose.Add([] {
        if (VirusLabBattle::Active) {
            VirusLabBattle::Active->Respawn();
        }
    });
    if (const Handle<VirusLabLoseUI> lose = window->GetComponent<VirusLabLoseUI>()) {
        lose->SetTo([](Callback onSceneLoaded) {
            if (VirusLabBattle::Active) {
                VirusLabBattle::Active->Respawn(std::move(onSceneLoaded));
            }
        });
    }
}

void VirusLabBattle::Respawn() {
    Respawn(Callback{});
}

void VirusLabBattle::Respawn(Callback onSceneLoaded) {
    // Closing the window and the lose screen can both ask for a respawn. A request that arrives
    // while a load is running is dropped together with its callback.
    if (Game::Loading()) {
        return;
    }
    Game::StartVirusLab(std::move(onSceneLoaded));
}

Vector2 VirusLabBattle::RespawnPosition() const {
    if (RespawnPoint) {
        return RespawnPoint->Position();
    }
    return Landscape ? Landscape->HeroSpawnPosition() : Vector2::Zero;
}

Vector2 VirusLabBattle::GetReturnPosition() const {
    // Until the prologue is finished the respawn point is passed over, and the hero returns to the
    // landscape's own spawn position.
    if (VirusLab().IsPrologueFinished()) {
        return RespawnPosition();
    }
    return Landscape ? Landscape->HeroSpawnPosition() : Vector2::Zero;
}

// --- The base ----------------------------------------------------------------------------------------------------

void VirusLabBattle::SetHeroInBase(bool inBase) {
    // Setting the same state again does nothing, so staying in the base does not deposit
    // repeatedly.
    if (!Hero || HeroInBase == inBase) {
        return;
    }
    HeroInBase = inBase;
    if (inBase) {
        Deposit();
    }
}

void VirusLabBattle::EnterBase() {
    // Deposits without touching HeroInBase, so a later SetHeroInBase(true) still counts as an
    // entry.
    Deposit();
}

void VirusLabBattle::Deposit() {
    // When the inventory reports that nothing was deposited, the zone's action is not applied
    // either.
    if (!Inventory || !Inventory->Deposit()) {
        return;
    }
    if (BaseZone) {
        ApplyHeroAction(BaseZone->DepositAction);
    }
}

void VirusLabBattle::UpdateBaseHeal(float dt) {
    const float percent = Config()->BaseHealPercentPerSecond;
    // Healing stops while any enemy is after the hero, and a percentage of 0 or less turns it off.
    if (AggroEnemies > 0 || percent <= 0.0f || !Hero || !Hero->Health) {
        return;
    }
    UnitHealth& health = *Hero->Health;
    if (health.Health >= health.MaxHealth()) {
        return;
    }
    // The percentage is of maximum health: 200 health at 5 percent over 0.5 seconds heals 5.
    health.Heal(health.MaxHealth() * percent * 0.01f * dt, true, false, "");
}

void VirusLabBattle::ApplyHeroAction(const Ref<IUnitAction>& action) {
    if (!action || !Hero) {
        return;
    }
    action->Apply(*Hero, UnitActionContext{Hero.Get()});
}

// --- Focus points and direction ----------------------------------------------------------------------------------

Handle<VirusLabHeroPoints> VirusLabBattle::GetHeroPoints() const {
    if (!Hero || !Hero->Transform || !Hero->Transform->View) {
        return nullptr;
    }
    // Inactive children are searched too, so the points are found even while their object is
    // switched off.
    return Hero->Transform->View->GetComponentInChildren<VirusLabHeroPoints>(Inactive::Include);
}

VirusLabFocusTarget VirusLabBattle::GetHeroFocusTarget() const {
    if (const Handle<VirusLabHeroPoints> points = GetHeroPoints()) {
        return points->GetFocusTarget();
    }
    // The fallback dereferences Hero, and GetHeroPoints also returns none when there is no hero,
    // so callers must make sure that one exists.
    return VirusLabFocusTarget::ForUnit(*Hero);
}

void VirusLabBattle::AddHeroFocusSource() {
    if (const Handle<VirusLabHeroPoints> points = GetHeroPoints()) {
        AddFocusSource(points);
    }
}

void VirusLabBattle::UpdateHeroDirection() {
    if (!Hero || !Hero->Transform) {
        return;
    }
    const Vector2 position = Hero->Transform->Position;
    const Vector2 step = position - LastHeroPosition;
    // The position is stored even when the step is too short to count, so each step is measured
    // from the previous call and slow drift does not add up to a turn.
    LastHeroPosition = position;
    // Squared lengths are compared, which saves a square root. A hero standing still keeps its
    // last direction, and a zero step is never normalized.
    if (step.SqrMagnitude() > HeroDirectionThreshold * HeroDirectionThreshold) {
        HeroDirection = step.Normalized();
    }
}

// --- Cutscenes and the level-up text -----------------------------------------------------------------------------

void VirusLabBattle::SetAttackBlocked(const LocksContainer::Requester& owner, bool blocked) {
    if (!Hero) {
        return;
    }
    if (blocked) {
        // The lock is held under its owner, so the same owner must be passed to release it.
        Hero->AttackLocker.Lock(owner);
    } else {
        Hero->AttackLocker.Unlock(owner);
    }
}

void VirusLabBattle::RefreshHeroInvulnerability() {
    if (!Hero || !Hero->Health) {
        return;
    }
    // The flag is computed afresh and overwritten, so a value set elsewhere lasts only until the
    // next refresh. The hero ignores damage exactly while the cutscene camera is captured.
    Hero->Health->IgnoreDamage = Cutscenes && Cutscenes->Camera && Cutscenes->Camera->IsCaptured;
}

void VirusLabBattle::ShowHeroLevelUp(std::int32_t levels) {
    const Handle<VirusLabLevelUpTextUI>& textTemplate = Config()->LevelUpTextTemplate;
    if (levels < 1 || !Hero || !Hero->Transform || !textTemplate) {
        return;
    }
    if (const Handle<VirusLabLevelUpTextUI> text = Hero->Transform->Instantiate(textTemplate)) {
        text->SetLevels(levels);
    }
}

}
