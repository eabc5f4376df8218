#pragma once

#include "engine/scene/Routine.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <functional>
#include <map>
#include <vector>

namespace game {

class Button;
class ItemIconUI;
class LavaKingAvatar;
class LavaKingEndUI;
class LavaKingLiveUI;
class PositionsLayout;
class PriceIconUI;
class ReceivedRewards;
class SystemRandom;
class Text;

/// The screen of a lava king stage: its levels as a ladder, the player's face on the level reached and a crowd of
/// faces on it and the next, the hearts, the prize and the day's time. After a campaign battle it plays the result:
/// a win hops the player and some of the crowd up while the rest fall; a loss costs a heart and thins the crowd.
class LavaKingUI final : public BehaviourWithPlayerProfile {
public:
    using Completion = std::function<void()>;

    Handle<LavaKingEndUI> LavaKingEndUI;  ///< The prize popup's template.
    Handle<game::Button> CloseButton;
    Handle<SceneObject> TapToContinue;
    Handle<SceneObject> LockedPanel;
    Handle<SceneObject> AvailablePanel;
    Handle<Text> DescriptionText;
    Handle<Text> LevelText;
    Handle<Text> TimerText;
    Handle<Text> PlayersText;
    Handle<Text> GemsText;
    Handle<ItemIconUI> RewardItemIcon;
    Handle<PriceIconUI> ContinuePrice;
    std::vector<Handle<LavaKingLiveUI>> Lives;
    std::vector<Handle<PositionsLayout>> LevelsPositions;
    Handle<LavaKingAvatar> PlayerIcon;
    Handle<LavaKingAvatar> BotIconRef;
    Handle<ItemIconUI> LevelBonusIconRef;
    float ActivateTime = 1.5f;
    float WinTime = 1.0f;
    float DelayPlayerJumpTime = 0.7f;
    float PlayerJumpTime = 0.4f;
    float BotJumpTime = 0.6f;
    float RewardTime = 0.6f;
    float LoseTime = 1.0f;
    float LoseLiveTime = 0.5f;
    float MoveTime = 0.35f;

    std::vector<Handle<LavaKingAvatar>> BotIconsCurrent;
    std::vector<Handle<LavaKingAvatar>> BotIconsNext;
    std::map<int, Handle<ItemIconUI>> LevelBonusIcons;
    bool ActivateRoutine = false;  ///< The activation animation runs.

    /// Opens the screen of the stage (its index clamped) and plays its activation or shows it as it stands.
    static Handle<LavaKingUI> ShowStage(int stage, bool activation);

    /// Pays the continue price under "LavaKing"; the action runs once it is paid.
    static void PayForContinue(Completion onPaid);
    /// The paid continue: the lives come back, the screen closes and the stage's screen opens anew with its crowd.
    static void ContinueInNewScreen(Handle<SceneObject> screen);

    void ShowWithoutActivation();
    void ShowWithActivation();
    void OpenInMenu();
    void SetBattleResult(bool win);
    void UpdateTimer();
    void BuyContinue();
    void CompleteBuyContinue();
    Handle<LavaKingAvatar> CreateBot(Handle<PositionsLayout> parent);
    void CreateLevelBonusIcons();
    void CollectLevelBonus(Ref<ReceivedRewards> rewards);
    void MoveIcon(Handle<LavaKingAvatar> icon, int positionIndex, Handle<PositionsLayout> layout, bool lose,
                  float delay, bool haptic, Completion onComplete);
    void Close();

private:
    void WhenCreated() override;
    void RefreshPanels();
    void RefreshHearts(int livesBefore);
    void SetPlayersText(int players);
    Handle<PositionsLayout> LayoutAt(int level) const;
    void PlacePlayer(Handle<PositionsLayout> layout, int positionIndex);
    void ClearBots();
    int RandomInt(int maxExclusive);
    /// The faces of the crowd that stand on the layout now.
    int CountFaces(Handle<PositionsLayout> layout) const;
    void ShowEndPopup(Ref<ReceivedRewards> prize, int otherWinners);

    static Routine ActivationRoutine(Handle<LavaKingUI> view);
    static Routine WinRoutine(Handle<LavaKingUI> view);
    static Routine LoseRoutine(Handle<LavaKingUI> view);
    static Routine CountPlayers(Handle<LavaKingUI> view, int from, int to, float delay, float duration);
    static Routine MoveRoutine(Handle<LavaKingUI> view, Handle<LavaKingAvatar> icon, int positionIndex,
                               Handle<PositionsLayout> layout, bool lose, float delay, bool haptic,
                               Completion onComplete);

    Ref<SystemRandom> _random;
};

}
