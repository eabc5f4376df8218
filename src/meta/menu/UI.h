#pragma once

#include "battle/runtime/arena/BattleType.h"
#include "engine/math/Vector2.h"
#include "engine/object/Event.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "meta/menu/OpenWindowType.h"
#include "meta/shop/MarketType.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Graphic;
class Sprite;

}

namespace game {

class AlternativeModesUI;
class EquipmentItem;
class ChestReward;
class GachaChestReward;
class IReward;
class MarketTabsUI;
class PlayerProfile;
class ReceivedRewards;
class ResourcesFlyRecieverUI;
class ShopTabs;
class SpecialPacksUI;
enum class CategoryType : int32_t;
enum class ShopType : int32_t;
class TabSelector;
class TextUI;
class VisualConfig;

/// The one way in which every screen of the menus opens. It keeps the stack of open popups, the queue of deferred
/// popups that show one at a time whenever no popup is open and showing is not locked, wires each popup to the back
/// key, and hears of scene changes. All of it is class-wide: the component only marks the root of the interface, the
/// parent of every popup, message and effect.
class UI final : public Component {
public:
    /// Shows a deferred popup and returns its object; or shows nothing, decided when its turn comes, and returns none.
    using PopupAction = std::function<Handle<SceneObject>()>;

    /// Set in the scene: the parent of the power-changed effects.
    Handle<engine::Transform> powerChangedContainer;

    /// The interface root of the running scene; none outside the menus.
    static inline Handle<engine::Transform> Transform;
    static inline Handle<engine::Transform> PowerChangedContainer;

    /// No popup is left open.
    static inline Event<> OnPopupsClosed;
    /// A popup was shown and put on the stack.
    static inline Event<> OnPopupShown;
    /// A popup on the stack was destroyed.
    static inline Event<> OnPopupClosed;
    /// Every view that shows the profile draws itself again.
    static inline Event<> OnRefreshUI;

    /// Creates the popup under the interface root and puts it on the stack. Empty, with an error logged, when the
    /// template is missing. It ignores the lock, which holds back the deferred queue alone.
    template <class T>
    static Handle<T> ShowPopup(const Handle<T>& popupTemplate) {
        if (!popupTemplate) {
            LogMissingTemplate(TypeOf<T>());
            return {};
        }
        BeforeShowPopup(popupTemplate->GetSceneObject());
        const Handle<T> instance = Instantiate(popupTemplate, Transform);
        RegisterPopup(instance->GetSceneObject());
        return instance;
    }

    /// Queues a deferred popup. With ifFirst, only into an empty queue. False when refused.
    static bool RegisterPopupAction(PopupAction action, bool ifFirst = false);

    static bool ShowPopupsLocked();
    static void SetShowPopupsLocked(bool locked);
    static void LockShowPopups();
    /// Lets the queue run again, at once when no popup is open.
    static void UnlockShowPopups();

    /// As its back key would: its close handler decides, or it is destroyed.
    static void ClosePopup(Handle<SceneObject> popup);
    /// Raises no OnPopupClosed for them: they are off the stack at once.
    static void DestroyAllPopups();
    static void ClearActionsQueueAndDestroyAllPopups();

    /// Only while no popup is open: OnPopupsClosed, then OnRefreshUI.
    static void Refresh();
    static void RefreshUI();

    /// May count popups that were destroyed unannounced, until the next queue step prunes them.
    static int PopupsCount();
    /// The top popup, or none.
    static Handle<SceneObject> ActivePopup();
    /// Empty when there is no top popup, or when it is gone.
    static std::string GetLastPopupName();

    // The scene flow calls these before it loads a scene.
    static void OnLoadingScene();
    static void OnStartBattle();
    static void OnBeforeEventScene();
    /// Keeps the queue and locks it: the main screen unlocks it when its progress effect allows.
    static void OnOpenMainMenu();
    static void OnSceneChanged();

    static void Register(Handle<game::TabSelector> tabSelector);
    /// None while no tab bar lives.
    static Handle<game::TabSelector> GetTabSelector();
    /// The shop tab's own bar, once the tab bar has made the shop; none before.
    static Handle<ShopTabs> GetShopTabs();

    /// From another scene, the main menu is opened first.
    static void OpenWindow(OpenWindowType type);
    /// The modes list, and with a battle type the start popup of that mode; a locked one shows why instead, and none
    /// is returned.
    static Handle<AlternativeModesUI> OpenAlternativeModes(BattleType battleType);
    /// The market tabs in place of every popup, while the markets' feature is open; none while it is locked.
    static Handle<MarketTabsUI> OpenMarkets();
    /// The market tabs on the given market, as OpenMarkets.
    static void OpenMarkets(MarketType type);
    /// Queues the popups that the main menu shows by itself; the main screen calls it as it starts.
    static void RegisterPopupsInMainMenu();
    /// After a campaign battle, while today's lava king run is open: its stage's screen plays the battle's outcome.
    static void TryShowLavaKingProgress();

    // Each closes every popup, then switches the tab bar when there is one.
    static void OpenMainTab();
    static void OpenShopTab();
    static void OpenEquipmentTab();
    static void OpenEvolveTab();
    static void OpenFriends();
    static void OpenPets();
    /// The first-week pass while it shows, else the calendar while it shows, else nothing.
    static void OpenDailyRewards();
    /// The chain offer's screen, or the feature's locked description.
    static void OpenChainOffer();
    /// The money box's popup while its feature is open, else the feature's locked text.
    static void OpenMoneyBox();
    /// The energy packs' popup over whatever is open.
    static void OpenEnergyShop();
    /// The power fund's purchase popup.
    static void OpenPowerFundBuyPopup();
    // The windows of the modes, down to OpenMiningGame: each mode defines its own in its folder (UITurrhold.cpp,
    // UIIdleMiner.cpp, UIVirusLab.cpp, UIMaze.cpp, UIMining.cpp), as the modes stand above the meta-game.

    /// The tower-defence event's discount pack popup, while the pack is to be shown.
    static void OpenTurrholdDiscount();
    /// The idle miner's discount pack popup, while the pack is to be shown.
    static void OpenIdleMinerDiscount();
    /// The virus-lab event's scene.
    static void OpenVirusLab();
    /// The virus-lab event's discount pack popup, while the pack is to be shown.
    static void OpenVirusLabDiscount();
    /// The maze's discount pack, through the one maze pack delegate.
    static void OpenMazeDiscount();
    /// The maze's rules: the information popup of the current profile's maze configuration.
    static void OpenMazeInfo();
    /// The dig-down mine's window while its gate is open, else the gate's locked description.
    static void OpenMiningGame();
    /// The lucky board's discount pack popup, while the pack is to be shown.
    static void OpenLuckyBoardDiscount();
    /// The roulette's screen; refused for a locked feature or an inactive launch.
    static void OpenRoulette();
    /// The roulette shooting's screen; refused for a locked feature or an inactive launch.
    static void OpenRouletteShooting();
    /// The roulette wheel's screen; refused for a locked feature or an inactive launch.
    static void OpenRouletteWheel();
    /// The roulette's chip pack popup, while the pack is to be shown.
    static void OpenRouletteDiscount();
    /// The roulette shooting's chip pack popup, while the pack is to be shown.
    static void OpenRouletteShootingDiscount();
    /// The roulette wheel's chip pack popup, while the pack is to be shown.
    static void OpenRouletteWheelDiscount();
    static void OpenArcherDiscount();
    /// The frontier event's discount pack popup, while the pack is to be shown.
    static void OpenFrontierDiscount();
    /// The crazy race's invitation while a race can start, else its race screen.
    static void OpenCrazyRace();
    /// The space race's invitation to its stage while one can start, else the stage's race screen.
    static void OpenSpaceRace();
    /// The shop tab, scrolled to the first shown block of that kind of category.
    static void OpenMainShop(CategoryType category);
    /// The shop tab on one of its shops.
    static void OpenShop(ShopType type);
    /// The shop tab on its VIP shop, scrolled to the card at that position.
    static void OpenVipShopWithCard(int levelIndex);
    /// The special-packs popup at that category (-1: the preferred one); none while no category runs.
    static Handle<SpecialPacksUI> OpenSpecialPacks(int category);

    /// Shows the rewards popup; with a parent to fly from, rewards that all fly go straight to their counters
    /// instead. Runs onClose at once and gives none for an empty list.
    static Handle<SceneObject> ShowRewards(const std::vector<Ref<IReward>>& rewards, const std::string& caption = {},
                                           Callback onClose = {}, Handle<engine::Transform> fxParent = {},
                                           bool showRewardsFly = true, bool haptic = true);

    /// Received rewards: each chest opens on its own screen first, the rest shows in the rewards popup. None when
    /// there is nothing to show, after onClose ran.
    static Handle<SceneObject> ShowRewards(const ReceivedRewards* rewards, const std::string& caption = {},
                                           Callback onClose = {}, bool showAsLevelReward = false,
                                           Handle<engine::Transform> fxParent = {}, bool haptic = true);

    /// The chest's own opening screen, given what the chest produced (none: nothing yet). Without a screen the close
    /// action runs at once and none is returned.
    static Handle<SceneObject> ShowGachaChestRewards(const Ref<GachaChestReward>& chest,
                                                     const std::vector<Ref<IReward>>* rewards, Callback onClose);
    /// An ordinary chest opens reward by reward on its screen, or the common one. Without rewards the close action
    /// runs at once and none is returned.
    static Handle<SceneObject> ShowRewards(const Ref<ChestReward>& chest, const std::vector<Ref<IReward>>* rewards,
                                           Callback onClose = {}, bool showAsLevelReward = false);

    /// Rewards of amount 0 are left out; the icons start at the parent, or at the middle of the screen.
    static void ShowFlyEffects(const std::vector<Ref<IReward>>& rewards, Handle<engine::Transform> parent = {},
                               bool callOnPopupsClosed = false, bool haptic = true, bool refreshUI = true);
    static void ShowFlyEffects(const ReceivedRewards* rewards, Handle<engine::Transform> parent = {},
                               bool callOnPopupsClosed = false, bool haptic = true, bool refreshUI = true);
    /// The "+N" of each reward rising at a place of the world; none when nothing is left to show.
    static Handle<SceneObject> ShowSimpleFlyEffects(const std::vector<Ref<IReward>>& rewards, Vector3 worldPosition,
                                                    bool callOnPopupsClosed = false, bool haptic = true,
                                                    bool merge = false);
    /// The latest counter to register under a name wins.
    static void Register(const std::string& name, Handle<ResourcesFlyRecieverUI> reciever);
    /// The counter registered under the name, else the one that the tab bar names.
    static Handle<ResourcesFlyRecieverUI> GetTarget(const std::string& name);
    static void CheckResourcesFlyEffectUI();
    static void DestroyResourcesFlyEffectUI();

    /// Counts the hero's power from before to now over the screen; nothing outside the menus.
    static void ShowPowerChanged(int previousPower, int power);
    /// Celebrates an item's completed star, with the power before the rank was raised; nothing outside the menus.
    static void ShowUpgradeRankStar(EquipmentItem& item, int previousPower);

    /// Queues the feature-unlocked popup with this icon and text, pointing at where the target stands now.
    static void TryShowUnlockedUI(Ref<engine::Sprite> icon, std::string text, Handle<engine::Transform> target);

    /// A text that is no popup: it takes no back key and raises no event.
    static Handle<TextUI> ShowGlobalMessage(std::string text);

    /// Colours an enemy's power by how far the hero leads, in levels' worth of power at the player's level.
    static void SetEnemyPowerColor(engine::Graphic& text, float myPower, float enemyPower);

    /// The game's visual configuration.
    static const VisualConfig& Config();
    /// The current player's profile; throws while none is loaded.
    static PlayerProfile& Profile();

private:
    static void LogMissingTemplate(const TypeInfo& type);
    /// The middle of nowhere, (0, 0), without a target or a camera.
    static Vector2 ViewportPositionOf(const Handle<engine::Transform>& target);
    static void BeforeShowPopup(const SceneObject& popupTemplate);
    static void RegisterPopup(SceneObject& popup);
    static void WireBackButton(SceneObject& popup);
    /// Also drives the queue: with no popup given, it only starts the next deferred one.
    static void PopupDestroyed(Handle<SceneObject> popup);
    static void RunNextAction();
    static void PruneDestroyedPopups();

    void WhenCreated() override;
};

}
