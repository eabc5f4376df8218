/*
 * Fills and runs the window that offers a war battle, either for a map point or for a boss. Init
 * and InitBoss each clear the other's target, and OnStartBattle later picks the fight by which one
 * is set, so one of them has to run before the buttons are used. Both share the helpers for
 * attempts, health and the enemy preview, and take rewards and arenas from the war component.
 * Buying an attempt leads straight into the same start path.
 */
#include "meta/clans/war/ClanWarStartBattleUI.h"

#include "battle/runtime/spawning/EnemyConfig.h"
#include "battle/runtime/spawning/SpawnConfig.h"
#include "battle/units/UnitView.h"
#include "battle/units/unit/HeorStatsStringExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Slider.h"
#include "meta/clans/war/ClanWarComponent.h"
#include "meta/clans/war/ClanWarEnemyView.h"
#include "meta/clans/war/ClanWarUI.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/heroes/screens/HeroViewForUI.h"
#include "meta/menu/ItemListUI.h"
#include "meta/menu/PriceIconUI.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/services/HeroRequests.h"
#include "meta/server_client/services/PlayerRequests.h"
#include "meta/server_client/services/PublicHeroInfo.h"
#include "meta/server_client/services/PublicPlayerInfo.h"
#include "meta/shop/IPrice.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/ModalWindow.h"

#include <algorithm>

namespace game {

DESCRIBE(ClanWarStartBattleUI, Component) {
    FIELD(Window);
    FIELD(Rewards);
    FIELD(OpponentHealth);
    FIELD(OpponentHealthText);
    FIELD(BossPanel);
    FIELD(BossContainer);
    FIELD(Power);
    FIELD(MyPower);
    FIELD(Caption);
    FIELD(Description);
    FIELD(StartPrice);
    FIELD(BuyMovesButton);
    FIELD(OpponentHero).Optional();
    FIELD(Buttons);
    FIELD(Attemps);
    METHOD(OnStartBattle);
    METHOD(BuyMoves);
}

namespace {

constexpr float PreviewSpeed = 0.3f;

// The result points to the object that keep holds, so the caller's keep must outlive every use of
// it; the local reference to the spawn configuration is dropped on return. Gives null when the
// arena is missing or has no infos, or when no main spawn loads.
const EnemyConfig* PreviewEnemyOf(const ArenaConfig* arena, Ref<EnemyConfig>& keep) {
    if (!arena || arena->Infos.empty()) {
        return nullptr;
    }
    const Ref<SpawnConfig> spawn = arena->LoadMainSpawn();
    keep = spawn ? spawn->GetEnemyForPreview(false).Get() : nullptr;
    return keep.Get();
}

}

// Gives 0 when there are no stats, so the comparison with the enemy's power still has a number to
// work with.
float ClanWarStartBattleUI::OwnPower() const {
    const Ref<HeroStatsFromMeta>& stats = Profile().Equip().Stats();
    return stats ? stats->Power : 0.0f;
}

bool ClanWarStartBattleUI::HasAttemptOrCanBuy() const {
    const ClanWarComponent& war = Profile().ClanWar();
    return war.RemainAttemps() >= 1 || war.CanBuyAttemp();
}

void ClanWarStartBattleUI::ShowAttempts() {
    const ClanWarComponent& war = Profile().ClanWar();
    Attemps->SetText(Localized("clan_start.attemps", std::max(war.RemainAttemps(), 0)));
    StartPrice->Init(*war.BuyAttempPrice());
    // Buying is offered only once the attempts have run out: with 1 left the button stays hidden,
    // with 0 it shows if a purchase is possible.
    BuyMovesButton->SetActive(war.CanBuyAttemp() && war.RemainAttemps() < 1);
    MyPower->SetText(HeorStatsStringExtensions::ToPowerString(OwnPower()));
}

// Takes a share from 0 to 1 and clamps anything outside. The percentage is cut, not rounded, so
// 0.756 shows as 75%.
void ClanWarStartBattleUI::ShowHealth(float shown, bool visible) {
    OpponentHealth->GetSceneObject().SetActive(visible);
    OpponentHealth->SetValue(std::clamp(shown, 0.0f, 1.0f));
    const int percent = std::clamp(static_cast<int>(shown * 100.0f), 0, 100);
    OpponentHealthText->SetText(Format("{0}%", percent));
}

void ClanWarStartBattleUI::Init(const ClanWarMap::Point& point) {
    Point = point;
    // OnStartBattle tests BossArena first, so one left from an earlier boss would start that fight
    // instead of this point's.
    BossArena = nullptr;
    ClanWarComponent& war = Profile().ClanWar();
    ShowAttempts();
    ShowHealth(point.HP, false);
    // With 0 attempts left but one for sale the buttons stay, because BuyMoves can still lead to a
    // battle; they go only when neither way is open.
    const bool noMoves = war.RemainAttemps() < 1 && !war.CanBuyAttemp();
    Buttons->SetActive(!noMoves);
    if (noMoves) {
        Description->SetText(Localized("clan_start.no_attemps"));
    } else {
        Description->SetText(
            Localized(point.IsEndless() ? "clan_war.start_battle_endless_text" : "clan_war.start_battle_text"));
    }
    // A point without a player id is fought as a zombie, with power and picture taken from its
    // arena. Otherwise they come from the info and hero of the player standing there, and missing
    // info gives an empty name and a power of 0.
    if (point.Player.empty()) {
        BossPanel->SetActive(true);
        if (OpponentHero) {
            OpponentHero->GetSceneObject().SetActive(false);
        }
        const Ref<ArenaConfig> arena = war.GetArenaConfig(point);
        const float power = arena ? arena->Scale.PowerUI : 0.0f;
        Power->SetText(HeorStatsStringExtensions::ToPowerString(power));
        UI::SetEnemyPowerColor(*Power, OwnPower(), power);
        Ref<EnemyConfig> keep;
        ShowEnemy(PreviewEnemyOf(arena.Get(), keep));
        Rewards->Init(war.Config() ? war.Config()->WinZombieRewards : RewardList{}, true);
        return;
    }
    const Ref<PublicPlayerInfo> info = Profile().Server().Players().GetShortPlayerInfo(point.Player);
    Caption->SetMarkup(false);
    Caption->SetText(info ? info->Name : std::string());
    const float power = info ? static_cast<float>(info->Statistics.Power) : 0.0f;
    Power->SetText(HeorStatsStringExtensions::ToPowerString(power));
    UI::SetEnemyPowerColor(*Power, OwnPower(), power);
    if (OpponentHero) {
        OpponentHero->GetSceneObject().SetActive(true);
        if (const Ref<PublicHeroInfo> hero = Profile().Server().Heroes().GetHeroInfo(point.Player)) {
            OpponentHero->Refresh(*hero);
        }
    }
    BossPanel->SetActive(false);
    Rewards->Init(war.Config() ? war.Config()->WinHeroRewards : RewardList{}, true);
}

void ClanWarStartBattleUI::InitBoss(std::int32_t objectId, float health) {
    // With the point cleared, OnStartBattle has no old target to fall back on when no boss arena
    // is found, and just closes the window.
    Point.reset();
    ClanWarComponent& war = Profile().ClanWar();
    ShowAttempts();
    BossHealth = health;
    // The bar shows 1 minus the argument, so 0.25 shows as 75%, while BossHealth keeps the value
    // as it came and hands it to StartBossBattle.
    ShowHealth(1.0f - health, true);
    BossPanel->SetActive(true);
    if (OpponentHero) {
        OpponentHero->GetSceneObject().SetActive(false);
    }
    BossArena = war.GetBossArenaConfig(objectId);
    const float power = BossArena ? BossArena->Scale.PowerUI : 0.0f;
    Power->SetText(HeorStatsStringExtensions::ToPowerString(power));
    UI::SetEnemyPowerColor(*Power, OwnPower(), power);
    // Only a hero standing at the boss's lair may attack it.
    const ClanWarMap::Point* mine = war.MyPoint();
    if (mine && mine->ObjectId == objectId) {
        const bool can = HasAttemptOrCanBuy();
        Description->SetText(Localized(can ? "clan_war.start_battle_boss_text" : "clan_start.no_attemps"));
        Buttons->SetActive(can);
    } else {
        Description->SetText(Localized("clan_war.start_battle_boss_cant_attack_text"));
        Buttons->SetActive(false);
    }
    Ref<EnemyConfig> keep;
    ShowEnemy(PreviewEnemyOf(BossArena.Get(), keep));
    Rewards->Init(war.Config() ? war.Config()->DamageBossRewards : RewardList{}, true);
}

void ClanWarStartBattleUI::ShowEnemy(const EnemyConfig* enemy) {
    if (!enemy) {
        return;
    }
    const Handle<UnitView> view = ClanWarEnemyView::Show(*enemy, BossContainer);
    if (!view) {
        return;
    }
    const std::vector<Handle<engine::Animator>> animators =
        view->GetComponentsInChildren<engine::Animator>(Inactive::Include);
    if (!animators.empty()) {
        // Only the first animator found, inactive ones included, is slowed to 0.3 of its speed.
        // Unscaled time keeps the preview moving even while the game's time scale is zero.
        animators.front()->Speed = PreviewSpeed;
        animators.front()->UpdateMode = engine::AnimatorUpdate::Unscaled;
    }
    Caption->SetText(Localized(enemy->Name));
}

void ClanWarStartBattleUI::OnStartBattle() {
    ClanWarComponent& war = Profile().ClanWar();
    if (BossArena) {
        war.StartBossBattle(BossArena, BossHealth);
    } else if (Point) {
        // The callback captures nothing and goes through the static RefreshShown, since this
        // window closes right below and may be gone when it runs.
        war.SelectPoint(Point->Id, Point->ObjectId, [] { ClanWarUI::RefreshShown(); });
    }
    Window->Close();
}

// A successful purchase starts the battle at once and closes the window through OnStartBattle. A
// refused one leaves the window open and checks again whether the button still applies.
void ClanWarStartBattleUI::BuyMoves() {
    ClanWarComponent& war = Profile().ClanWar();
    if (war.BuyAttemp()) {
        OnStartBattle();
        return;
    }
    BuyMovesButton->SetActive(war.RemainAttemps() < 1 && war.CanBuyAttemp());
}

}
