/*
 * Fills the battle offer for one raid stage and starts the battle. Init stores the stage, which
 * OnStart later hands to the clan component, then reads the raid config, the clan's raid state and
 * the stage's arena to set the texts, the boss model and the reward lists. Without a config it
 * stops right after storing the stage.
 */
#include "meta/clans/raid/ClanRaidStartUI.h"

#include "battle/runtime/arena/ArenaConfig.h"
#include "battle/runtime/spawning/EnemyConfig.h"
#include "battle/runtime/spawning/SpawnConfig.h"
#include "battle/units/UnitView.h"
#include "battle/units/unit/HeorStatsStringExtensions.h"
#include "core/extensions/CollectionExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Slider.h"
#include "meta/clans/clan/ClanComponent.h"
#include "meta/clans/clan/ClanRaidConfig.h"
#include "meta/clans/war/ClanWarEnemyView.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/menu/ItemListUI.h"
#include "meta/menu/PriceIconUI.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/RewardsList.h"
#include "meta/shop/IPrice.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/ModalWindow.h"

#include <algorithm>

namespace game {

DESCRIBE(ClanRaidStartUI, Component) {
    FIELD(Window);
    FIELD(BossHpText);
    FIELD(BossHp);
    FIELD(BossPanel).Optional();
    FIELD(BossRewardPanel).Optional();
    FIELD(BossPlus).Optional();
    FIELD(BossContainer);
    FIELD(LoseReward);
    FIELD(WinReward);
    FIELD(Attemps);
    FIELD(Power);
    FIELD(MyPower);
    FIELD(Caption);
    FIELD(StartPrice);
    FIELD(PaidAttempButton);
    METHOD(OnStart);
}

namespace {

constexpr float AwakeSpeed = 0.3f;

}

void ClanRaidStartUI::Init(std::int32_t stage) {
    Stage = stage;
    ClanComponent& clan = Profile().Clan();
    const ClanRaidConfig* config = clan.RaidConfig();
    if (!config) {
        return;
    }
    const ClanComponent::RaidInfo& raid = clan.Raid();
    const Ref<ArenaConfig> arena = clan.GetArenaConfig(stage);
    // The paid button appears once the used attacks reach the limit: with a limit of 3 it is
    // hidden at 2 used and shown at 3.
    PaidAttempButton->SetActive(raid.Attemps >= config->Attemps);
    if (config->PaidAttempPrice) {
        StartPrice->Init(*config->PaidAttempPrice);
    }
    const Ref<HeroStatsFromMeta>& own = Profile().Equip().Stats();
    const float myPower = own ? own->Power : 0.0f;
    MyPower->SetText(HeorStatsStringExtensions::ToPowerString(myPower));
    const float power = arena ? arena->Scale.PowerUI : 0.0f;
    Power->SetText(HeorStatsStringExtensions::ToPowerString(power));
    UI::SetEnemyPowerColor(*Power, myPower, power);
    // The raid stores the share of health already taken, and a stage without an entry counts as 0.
    // The bar and the text show the rest: 0.25 taken gives 0.75 and 75%. The cast drops fractions,
    // so 0.996 taken reads 0%.
    const float taken = CollectionExtensions::GetSafe(raid.Bosses, stage, 0.0f);
    BossHp->SetValue(1.0f - taken);
    BossHpText->SetText(Format("{0}%", static_cast<int>((1.0f - taken) * 100.0f)));
    const LevelPreset* preset = config->GetBoss(raid.Index, stage);
    Caption->SetText(preset ? Localized(preset->GetEnemyForPreviewName()) : std::string());
    // The spawn is loaded only if the arena has at least one entry in Infos; otherwise boss stays
    // null and no model is shown.
    const Ref<SpawnConfig> spawn = arena && !arena->Infos.empty() ? arena->LoadMainSpawn() : nullptr;
    const Ref<EnemyConfig> boss = spawn ? spawn->GetEnemyForPreview(false).Get() : nullptr;
    if (boss) {
        if (const Handle<UnitView> view = ClanWarEnemyView::Show(*boss, BossContainer)) {
            // Inactive children are included, so parts of the model that are switched on later are
            // slowed as well.
            for (const Handle<engine::Animator>& animator :
                 view->GetComponentsInChildren<engine::Animator>(Inactive::Include)) {
                animator->Speed = AwakeSpeed;
            }
        }
    }
    // Clamped at 0, so 4 used of 3 shows 0 and not -1.
    Attemps->SetText(Localized("clan_start.attemps", std::max(0, config->Attemps - raid.Attemps)));
    // This is a copy, so the boss rewards appended below do not end up in the config's list.
    RewardList lose = config->GetLoseReward();
    for (const Ref<IReward>& reward : config->GetBossReward(1)) {
        lose.push_back(reward);
    }
    LoseReward->Init(lose, false);
    if (BossPlus) {
        BossPlus->SetActive(true);
    }
    const Ref<RewardsList> win = CollectionExtensions::GetClamp(config->KillBossMailRewards, stage);
    WinReward->Init(win ? win->Rewards : RewardList{}, false);
}

// The window closes only when the battle was started; on a refusal the message shows and the offer
// stays open.
void ClanRaidStartUI::OnStart() {
    if (!Profile().Clan().StartRaidBattle(Stage)) {
        UI::ShowGlobalMessage("clan_start.no_attemps");
        return;
    }
    Window->Close();
}

}
