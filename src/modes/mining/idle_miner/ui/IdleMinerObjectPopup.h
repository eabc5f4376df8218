#pragma once

#include "engine/scene/Component.h"
#include "modes/mining/idle_miner/IdleMinerGame.h"

#include <string>

namespace engine {
class Image;
}

namespace game {

class Button;
class IdleMinerObject;
class IdleMinerOre;
class MiningProcess;
class Text;

/// The popup of a tapped ore: its level, the worker level it needs and how long the best free worker takes, with a
/// button to start. When every worker good enough is busy, it offers to speed up the work that ends first instead.
class IdleMinerObjectPopup final : public Component {
public:
    enum class ActionType { None = 0, Mine = 1, SpeedUp = 2 };

    Handle<game::Text> TitleText;
    Handle<engine::Image> ObjectIcon;
    Handle<game::Text> ObjectLevelText;
    Handle<game::Text> RequiredWorkerLevelText;
    Handle<game::Text> MiningTimeText;
    Handle<SceneObject> InfoPanel;
    Handle<game::Button> StartWorkButton;
    Handle<game::Text> StartWorkButtonText;
    Handle<game::Button> SpeedUpButton;
    Handle<game::Text> SpeedUpButtonText;
    Handle<game::Button> CloseButton;

    Handle<IdleMinerObject> CurrentObject() const { return _currentObject; }
    Handle<IdleMinerOre> CurrentOre() const { return _currentOre; }
    Ref<MiningProcess> SpeedUpProcess() const { return _speedUpProcess; }
    ActionType CurrentAction() const { return _currentAction; }

    void Show(Handle<IdleMinerObject> object);
    void UpdateUI();
    IdleMinerGame::WorkerAvailabilityInfo AnalyzeWorkerAvailability() const;
    void ShowMineMode(int workerLevel);
    void ShowSpeedUpMode(int workerLevel, Ref<MiningProcess> process);
    void SetTitle(const std::string& key);
    static std::string FormatTime(float seconds);
    static void SetButtonActive(const Handle<game::Button>& button, bool active);
    void StartMining();
    void OpenSpeedUpPopup();
    void Close();

private:
    void WhenCreated() override;

    Handle<IdleMinerObject> _currentObject;
    Handle<IdleMinerOre> _currentOre;
    Ref<MiningProcess> _speedUpProcess;
    ActionType _currentAction = ActionType::None;
};

}
