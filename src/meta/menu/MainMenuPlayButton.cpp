/*
 * Fills in the Play button for the current level and starts that level when it is pressed.
 * WhenStarted does the one-time part: it stores the arena configuration, hooks up the press and
 * derives the level type, which picks the panel, the storyteller and the event coins. Refresh
 * renews only the price, the level number and the power, reusing the stored configuration. A press
 * fetches that configuration anew for the button, then leaves the start itself to MainChainLevels.
 */
#include "meta/menu/MainMenuPlayButton.h"

#include "battle/runtime/arena/ArenaConfig.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/core/IMetaHandler.h"
#include "battle/runtime/hud/FeatureIconsListUI.h"
#include "battle/units/unit/HeorStatsStringExtensions.h"
#include "core/services/HapticService.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/campaign/main_chain/MainChainConfig.h"
#include "meta/energy/EnergyComponent.h"
#include "meta/energy/EnergyConfig.h"
#include "meta/menu/MainChainLevels.h"
#include "meta/menu/UI.h"
#include "meta/menu/VisualConfig.h"
#include "meta/orderboard/LoreCharacterConfig.h"
#include "meta/orderboard/OrderBoardComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/IReward.h"
#include "meta/rewards/generators/LevelsRewardConfig.h"
#include "meta/rewards/kinds/ActiveEventCoinsReward.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/PriceColorExtension.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(MainMenuPlayButton, RefreshableUI) {
    // The fields are all optional, so a layout may leave widgets out, and the methods below test
    // each handle before they use it.
    FIELD(PlayButton).Optional();
    FIELD(PlayButtonLevelNum).Optional();
    FIELD(EnergyPriceText).Optional();
    FIELD(EnergyPriceXText).Optional();
    FIELD(Power).Optional();
    FIELD(FeatureIconsList).Optional();
    FIELD(CharacterImage).Optional();
    FIELD(Panels).Optional();
    FIELD(EventCoinContainer).Optional();
    FIELD(EventCoinIcon).Optional();
    FIELD(EventCoinBack).Optional();
    FIELD(EventCoinAmount).Optional();
    METHOD(OnPlay);
}

/// The price reads red while the energy falls short of it.
void MainMenuPlayButton::Refresh() {
    const int price = LevelEnergyPrice();
    // Meeting the price exactly is enough: at a price of 5, an amount of 5 passes and 4 falls
    // short.
    const bool isEnough = Profile().Energy().GetAmount() >= price;
    if (EnergyPriceText) {
        EnergyPriceText->SetText(PriceColorExtension::PriceWithColor(Format("{0}", price), isEnough));
    }
    if (EnergyPriceXText) {
        EnergyPriceXText->SetText(PriceColorExtension::PriceWithColor("x", isEnough));
    }
    ShowLevelNumber();
    RefreshPower();
}

/// Again on each refresh, so that a change of language reaches it.
void MainMenuPlayButton::ShowLevelNumber() {
    if (PlayButtonLevelNum) {
        PlayButtonLevelNum->SetText(Localized("common.level", MainChainLevels::Level()));
    }
}

void MainMenuPlayButton::RefreshPower() {
    if (!Power) {
        return;
    }
    // Fetched only when none is stored, so a refresh shows the power of the configuration taken at
    // the start or at the last press.
    if (!ArenaConfig) {
        ArenaConfig = CurrentArenaConfig();
    }
    const float enemyPower = ArenaConfig->Scale.PowerUI;
    Power->SetText(HeorStatsStringExtensions::ToPowerString(enemyPower, false));
    // The hero's power is read at each call, so the colour follows it even while the enemies'
    // number stays the same.
    UI::SetEnemyPowerColor(*Power, static_cast<float>(MainChainComponent::HeroPower()), enemyPower);
}

void MainMenuPlayButton::InitEventCoin(int levelType) {
    if (!EventCoinContainer) {
        return;
    }
    const Ref<IReward> reward = GetActiveEventCoinReward();
    const Ref<LevelsRewardConfig>& rewards = Profile().MainChain().Config()->Rewards;
    // Without a rewards configuration the count is 0, which hides the coins below.
    const int count = rewards ? rewards->GetEventCoinAmount(static_cast<LevelType>(levelType)) : 0;
    // Both are needed: a reward from a running event and at least one coin for this level type.
    // Otherwise the whole container is hidden and the widgets inside keep their old contents.
    if (!reward || count < 1) {
        EventCoinContainer->SetActive(false);
        return;
    }
    EventCoinContainer->SetActive(true);
    if (EventCoinIcon) {
        EventCoinIcon->SetSprite(reward->Icon());
    }
    if (EventCoinBack) {
        const Ref<Sprite> back = reward->IconBack();
        EventCoinBack->SetSprite(back);
        // The back is switched off for a reward that has none, and on again for one that has.
        EventCoinBack->SetEnabled(static_cast<bool>(back));
    }
    if (EventCoinAmount) {
        EventCoinAmount->SetText(Format("+{0}", count));
    }
}

Ref<IReward> MainMenuPlayButton::GetActiveEventCoinReward() const {
    for (ActiveEventCoinsReward::Provider* provider : Profile().GetComponents<ActiveEventCoinsReward::Provider>()) {
        if (const Ref<IReward> reward = provider->Reward()) {
            return reward;
        }
    }
    return nullptr;
}

void MainMenuPlayButton::OnPlay() {
    // The handler hears of the battle before the configuration below is fetched, so that whatever
    // it changes can still count there. Both pointers are tested because the menu can be open
    // before a battle configuration is set.
    if (Battle::Config && Battle::Config->Meta) {
        Battle::Config->Meta->OnBeforeArenaMakeConfig(BattleType::Main);
    }
    ArenaConfig = CurrentArenaConfig();
    // A refusal, such as for want of energy, ends the press without the haptic. On success the
    // battle is only posted for later, so the menu's objects are still there for the line after.
    if (!MainChainLevels::StartLevel(LevelEnergyPrice())) {
        return;
    }
    HapticService::Haptic(UI::Config().Haptic.PlayButton);
}

int MainMenuPlayButton::LevelEnergyPrice() const {
    const Ref<EnergyConfig>& config = Profile().Energy().Config();
    // Without an energy configuration the level is free.
    return config ? config->LevelEnergyPrice : 0;
}

Ref<ArenaConfig> MainMenuPlayButton::CurrentArenaConfig() const {
    return Profile().MainChain().GetArenaConfig(-1, -1, false);
}

/// A lore level shows the head of the one who tells its story.
void MainMenuPlayButton::ShowLoreCharacter(int level, int levelType) {
    if (!CharacterImage) {
        return;
    }
    // Hidden first, so that each early return below leaves no portrait on show; it comes back only
    // once its sprite is set.
    CharacterImage->GetSceneObject().SetActive(false);
    if (levelType != static_cast<int>(LevelType::Lore)) {
        return;
    }
    const OrderBoardConfig::LoreTask* task = Profile().OrderBoard().GetLoreTask(level);
    if (!task || !task->Character) {
        return;
    }
    CharacterImage->SetSprite(task->Character->Head);
    CharacterImage->GetSceneObject().SetActive(true);
}

void MainMenuPlayButton::WhenStarted() {
    const int level = MainChainLevels::Level();
    // This must come before the feature icons, which dereference the configuration, and before
    // RefreshPower, which would otherwise fetch one itself.
    ArenaConfig = CurrentArenaConfig();
    const int type = static_cast<int>(MainChainLevels::GetLevelType(level));
    if (PlayButton) {
        PlayButton->onClick().Add(this, &MainMenuPlayButton::OnPlay);
    }
    if (FeatureIconsList) {
        FeatureIconsList->Init(*ArenaConfig);
    }
    ShowLevelNumber();
    RefreshPower();
    ShowLoreCharacter(level, type);
    // The number of the level type is the index into Panels: type 2 shows panel 2 and hides the
    // others. A type beyond the end of the list hides them all.
    for (size_t index = 0; index < Panels.size(); ++index) {
        if (Panels[index]) {
            Panels[index]->SetActive(static_cast<int>(index) == type);
        }
    }
    InitEventCoin(type);
}

}
