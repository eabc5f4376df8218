// The window openers of UI: each window opens one way everywhere, whatever asks for it.
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/spawning/EnemyPowerConfig.h"
#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/reflect/EnumInfo.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Graphic.h"
#include "meta/campaign/stage_modes/AlternativeModesUI.h"
#include "meta/energy/EnergyComponent.h"
#include "meta/events/races/CrazyRaceOpener.h"
#include "meta/events/races/SpaceRaceOpener.h"
#include "meta/events/start_offer/EventStartRewardsOfferComponent.h"
#include "meta/gacha/GachaComponent.h"
#include "meta/gacha/GachaConfig.h"
#include "meta/gacha/GachaUI.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/menu/MainChainLevels.h"
#include "meta/menu/UI.h"
#include "meta/menu/VisualConfig.h"
#include "meta/modes/AfkChestComponent.h"
#include "meta/modes/AfkChestConfig.h"
#include "meta/modes/traveling/TravelingComponent.h"
#include "meta/modes/traveling/TravelingConfig.h"
#include "meta/orderboard/OrderBoardComponent.h"
#include "meta/orderboard/OrderBoardConfig.h"
#include "meta/orderboard/OrderBoardUI.h"
#include "meta/profile/Game.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/shop/CategoryType.h"
#include "meta/shop/MainShopComponent.h"
#include "meta/shop/MarketTabsUI.h"
#include "meta/shop/MarketsConfig.h"
#include "meta/shop/ShopType.h"

namespace game {

namespace {

// Tried first by OpenWindow. True means only that the type belongs to this switch: a tab refused
// by its gate still returns true, so a locked tab is not logged as an unknown window.
bool OpenTabWindow(OpenWindowType type) {
    switch (type) {
    case OpenWindowType::Main:
        UI::OpenMainTab();
        return true;
    case OpenWindowType::Equipment:
        UI::OpenEquipmentTab();
        return true;
    case OpenWindowType::Evolve:
        UI::OpenEvolveTab();
        return true;
    case OpenWindowType::ShopMain:
        // Goes through the opener by shop type, not through OpenShopTab.
        UI::OpenShop(ShopType::Main);
        return true;
    case OpenWindowType::Friends:
        UI::OpenFriends();
        return true;
    case OpenWindowType::Pets:
        UI::OpenPets();
        return true;
    default:
        return false;
    }
}

/// False, after its locked text, when the feature is locked.
bool IsOpen(const Ref<FeatureConfig>& feature) {
    if (!feature || feature->IsUnlocked()) {
        return true;
    }
    UI::ShowGlobalMessage(feature->LockedDescription());
    return false;
}

// Needs a current profile, since it is dereferenced unchecked. Without a config nothing happens
// and no message shows; with a locked feature IsOpen shows the text. Open popups are not closed
// first.
void OpenTraveling() {
    const Ref<TravelingConfig>& config = IGetCurrentPlayer::Profile()->Traveling().Config();
    if (config && IsOpen(config->Feature)) {
        UI::ShowPopup(config->UI);
    }
}

void OpenAfkChest() {
    const Ref<AfkChestConfig>& config = IGetCurrentPlayer::Profile()->AfkChest().Config();
    if (config && IsOpen(config->Feature)) {
        UI::ShowPopup(config->UI);
    }
}

void OpenGacha() {
    // No feature gate is checked here, unlike for traveling and the AFK chest: having a config is
    // enough.
    if (const Ref<GachaConfig>& config = IGetCurrentPlayer::Profile()->Gacha().Config()) {
        UI::ShowPopup(config->UI);
    }
}

/// The order board replaces what is on screen.
void OpenOrderBoard() {
    // Runs before the config is looked up, so the open popups close even when there is no order
    // board to show.
    UI::DestroyAllPopups();
    if (const Ref<OrderBoardConfig>& config = IGetCurrentPlayer::Profile()->OrderBoard().Config()) {
        UI::ShowPopup(config->OrderBoardUI);
    }
}

/// The rollback chain stands near the end of the modes list, so a link to it shows the list from its bottom.
void OpenChainMode() {
    // The scroll needs the opened list, so it is skipped when no list came back.
    if (const Handle<AlternativeModesUI> modes = UI::OpenAlternativeModes(BattleType::Chain)) {
        modes->ScrollTo(0.0f);
    }
}

/// The windows of the features that stand behind other tabs, modes and events.
bool OpenFeatureWindow(OpenWindowType type) {
    // Tried by OpenWindow only after OpenTabWindow has returned false. As there, true means that
    // the type is handled, not that a window appeared; a new window type needs a case in one of
    // the two switches, or OpenWindow logs it as not found.
    switch (type) {
    case OpenWindowType::EnergyShop:
        UI::OpenEnergyShop();
        return true;
    case OpenWindowType::Challenge:
        UI::OpenAlternativeModes(BattleType::Challenge);
        return true;
    case OpenWindowType::AlternativeModes:
        // None names no particular mode, while the neighbouring cases pass the battle type of the
        // mode they are after.
        UI::OpenAlternativeModes(BattleType::None);
        return true;
    case OpenWindowType::GoldRush:
        UI::OpenAlternativeModes(BattleType::GoldRush);
        return true;
    case OpenWindowType::Tower:
        UI::OpenAlternativeModes(BattleType::Tower);
        return true;
    case OpenWindowType::Zoo:
        UI::OpenAlternativeModes(BattleType::Zoo);
        return true;
    case OpenWindowType::Shopping:
        UI::OpenAlternativeModes(BattleType::Shopping);
        return true;
    case OpenWindowType::ShopMainGems:
        UI::OpenMainShop(CategoryType::Gems);
        return true;
    case OpenWindowType::ShopMainGold:
        UI::OpenMainShop(CategoryType::Gold);
        return true;
    case OpenWindowType::ShopBattlePass:
        UI::OpenMainShop(CategoryType::BattlePass);
        return true;
    case OpenWindowType::ShopDaily:
        UI::OpenMainShop(CategoryType::Daily);
        return true;
    case OpenWindowType::ShopVip:
        UI::OpenShop(ShopType::Vip);
        return true;
    case OpenWindowType::PowerFund:
        UI::OpenShop(ShopType::PowerFund);
        return true;
    case OpenWindowType::Chain:
        OpenChainMode();
        return true;
    case OpenWindowType::Pvp:
        UI::OpenAlternativeModes(BattleType::Pvp);
        return true;
    case OpenWindowType::Traveling:
        OpenTraveling();
        return true;
    case OpenWindowType::AfkChest:
        OpenAfkChest();
        return true;
    case OpenWindowType::MoneyBox:
        UI::OpenMoneyBox();
        return true;
    case OpenWindowType::Gacha:
        OpenGacha();
        return true;
    case OpenWindowType::GemsMarket:
        UI::OpenMarkets(MarketType::Gems);
        return true;
    case OpenWindowType::OrderBoard:
        OpenOrderBoard();
        return true;
    case OpenWindowType::Mine:
        // The modes list is opened first and the mining game after it, so the link leads through
        // the same list as the other modes.
        UI::OpenAlternativeModes(BattleType::None);
        UI::OpenMiningGame();
        return true;
    case OpenWindowType::Roulette:
        UI::OpenRoulette();
        return true;
    default:
        return false;
    }
}

}

void UI::OpenEnergyShop() {
    IGetCurrentPlayer::Profile()->Energy().ShowBuyPopup();
}

// Null when there is no markets config or its feature is locked. Only the locked case shows a
// text, because the missing config ends the test before IsOpen runs.
Handle<MarketTabsUI> UI::OpenMarkets() {
    const Ref<MarketsConfig>& markets = IGetCurrentPlayer::Profile()->MainShop().Markets;
    if (!markets || !IsOpen(markets->Feature)) {
        return nullptr;
    }
    // Closed only after both checks have passed, so a refused request leaves the screen untouched.
    UI::DestroyAllPopups();
    return MarketTabsUI::Open();
}

void UI::OpenMarkets(MarketType type) {
    // The overload without arguments does the gating and opening; a market is selected only if it
    // returned a popup.
    if (const Handle<MarketTabsUI> popup = OpenMarkets()) {
        popup->SelectMarket(type);
    }
}

Handle<AlternativeModesUI> UI::OpenAlternativeModes(BattleType battleType) {
    return AlternativeModesUI::Open(battleType);
}

void UI::OpenWindow(OpenWindowType type) {
    // The windows are opened from the main menu. From another scene this asks for that scene and
    // passes a callback that calls OpenWindow again, which repeats this check before opening. The
    // lambda holds the type by value, so it can run after this call has returned.
    if (Scenes::CurrentName() != Game::MainMenuScene) {
        Game::OpenMainMenu(nullptr, true, [type] { OpenWindow(type); });
        return;
    }
    // The second switch is tried only when the first does not know the type, and the error is
    // logged only when neither does. A locked or unconfigured window therefore never counts as not
    // found.
    if (!OpenTabWindow(type) && !OpenFeatureWindow(type)) {
        Log::Error(Format("OpenWindow not found {0}", engine::EnumName(type)));
    }
}

void UI::SetEnemyPowerColor(engine::Graphic& text, float myPower, float enemyPower) {
    // How much power one level is worth at the player's current main chain level. GetColor divides
    // the power gap by it, so the colour depends on levels of difference and not on raw power.
    const float powerPerLevel = Battle::Config->EnemyPowerDefault->GetScaleChangeFromLevel(MainChainLevels::Level());
    text.SetColor(Config().PowerColors.GetColor(myPower, enemyPower, powerPerLevel));
}

void UI::OpenCrazyRace() {
    CrazyRaceOpener::Open();
}

void UI::OpenSpaceRace() {
    SpaceRaceOpener::Open();
}

/// At most one rule's popup a visit: the first rule that can show.
void UI::RegisterPopupsInMainMenu() {
    // Order matters if popups are queued as they are registered: progress popups come first, then
    // at most one from the rules, then pending start rewards, and the race start popups last.
    TryShowLavaKingProgress();
    SpaceRaceOpener::RegisterProgressPopup();
    CrazyRaceOpener::RegisterProgressPopup();
    for (const Ref<VisualConfig::PopupShowConfig>& rule : Config().PopupsShowInMainMenu) {
        // TryToShow may record a show as a side effect, so it must not be called just to ask.
        // Rules are tried in list order, and an empty action moves on to the next.
        if (PopupAction action = rule->TryToShow()) {
            RegisterPopupAction(std::move(action));
            // Stopping here keeps later rules from recording a show for a popup that would not be
            // queued on this visit.
            break;
        }
    }
    // A missing profile is tolerated here, unlike in the window openers; only the start rewards
    // are skipped then.
    if (const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile()) {
        profile->EventStartRewardsOffer().ShowPendingPopups();
    }
    SpaceRaceOpener::RegisterStartPopup();
    CrazyRaceOpener::RegisterStartPopup();
}

}
