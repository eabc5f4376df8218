#pragma once

#include "battle/runtime/arena/ArenaConfig.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"
#include "presentation/localisation/ShownLanguage.h"

#include <optional>
#include <string>
#include <tuple>
#include <utility>

namespace game {

class BattleResult;
class Button;
class IStageModeComponent;
class ItemListUI;
class Text;

/// The panel of a ticket-based mode in the modes list: its caption and stage, tickets, the enemy power of the moment
/// it was made, the stage's rewards and its badges. Coming back from a battle of its mode, it opens the start popup.
class StageModePanel final : public BehaviourWithPlayerProfile {
public:
    /// Names the mode that the panel shows.
    class IStageMode : public virtual Object {
    public:
        /// None when the current profile lacks the mode.
        virtual IStageModeComponent* Mode() const = 0;
    };

    class GoldRush final : public IStageMode {
    public:
        IStageModeComponent* Mode() const override;
    };

    class Shopping final : public IStageMode {
    public:
        IStageModeComponent* Mode() const override;
    };

    class Tower final : public IStageMode {
    public:
        IStageModeComponent* Mode() const override;
    };

    class Challenges final : public IStageMode {
    public:
        IStageModeComponent* Mode() const override;
    };

    Handle<SceneObject> InfoPopupTemplate;  ///< Optional.
    Handle<game::ItemListUI> ItemListUI;    ///< Optional.
    Handle<Text> CaptionText;
    std::string CaptionString;  ///< With the mode's stage text.
    Handle<game::Button> FreeStartButton;
    Handle<SceneObject> FreeStartNotification;  ///< Optional.
    Handle<SceneObject> AdsNotification;        ///< Optional.
    Handle<Text> RemainText;
    Handle<Text> PowerText;
    Handle<Text> PlaceText;                 ///< Optional.
    Handle<game::Button> InfoButton;        ///< Optional.
    Handle<SceneObject> UnlockedContainer;  ///< Optional.
    Handle<SceneObject> LockedContainer;    ///< Optional.
    Handle<Text> LockedText;                ///< Optional.
    Handle<SceneObject> UnactiveFade;       ///< Optional.
    Ref<IStageMode> Config;
    ArenaConfig::ScaleConfig ScaleConfig;

    /// The last battle result that reopened a start popup.
    static inline Ref<BattleResult> LastBattleResult;

    void RefreshUI();
    bool CanContinue();
    void StartLevel();
    void ShowInfo();
    void FastComplete();
    void GetTicketByAds();

private:
    void WhenCreated() override;
    void EachFrame() override;
    IStageModeComponent* Mode() const;
    void ShowLocked(IStageModeComponent& mode);
    void ReopenAfterBattle(IStageModeComponent& mode);
    /// Whether the language changed since the texts were last written; forgets what they showed if it did.
    bool LanguageChanged();
    void ShowCaption(const std::string& stage);
    void ShowPower();
    void ShowTickets(int tickets, int freeAttempts);
    void ShowPlace(int place);

    bool _created = false;
    /// What the texts were last written from: the panel refreshes every frame, its texts only when these change.
    std::optional<std::string> _shownStage;
    std::optional<float> _shownEnemyPower;
    std::optional<std::tuple<int, int, float>> _shownPowerColorOf;  ///< The hero's power, the level, the enemies'.
    std::optional<std::pair<int, int>> _shownTickets;               ///< Against the free attempts.
    std::optional<int> _shownPlace;
    ShownLanguage _shownLanguage;
};

}
