#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"
#include "presentation/localisation/SystemLanguage.h"

#include <cstdint>
#include <optional>
#include <tuple>

namespace game {

class AlternativeModePanel;
class Button;
class MiningComponent;
class MiningConfig;
class Text;

/// The dig-down mine's panel in the modes list: locked or open, the shovel stock, the depth reached, a badge while
/// the shovels are full, a fade while nothing can be dug, and the doors to the mining window and its rules.
class MiningModePanel final : public BehaviourWithPlayerProfile {
public:
    Handle<AlternativeModePanel> ModePanel;  ///< Optional; the entry the panel sits in.
    Handle<engine::SceneObject> InfoPopupTemplate;
    Handle<game::Button> StartButton;
    Handle<engine::SceneObject> StartButtonNotification;
    Handle<engine::SceneObject> ToolsContainer;
    Handle<Text> ToolsText;
    Handle<Text> LevelText;
    Handle<game::Button> InfoButton;
    Handle<engine::SceneObject> UnlockedContainer;
    Handle<engine::SceneObject> LockedContainer;
    Handle<Text> LockedText;
    Handle<engine::SceneObject> UnactiveFade;

    static MiningComponent& Mining();
    static const MiningConfig& Config();
    /// A shovel, a drill or a TNT can be spent.
    static bool CanContinue();

    void RefreshUI();
    void ShowMiningPopup();
    void ShowInfo();

private:
    void WhenCreated() override;
    void EachFrame() override;
    static bool IsUnlocked();
    void RefreshTexts();

    /// The shovels, their most, the depth and the language that the texts were last written from.
    std::optional<std::tuple<std::int32_t, std::int32_t, std::int32_t, SystemLanguage>> _shownTexts;
};

}
