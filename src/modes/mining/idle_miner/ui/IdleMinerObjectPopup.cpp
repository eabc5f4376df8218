/*
 * Drives a popup that lives for one tapped object. Show stores the object, and UpdateUI asks the
 * running game which workers could take it, then switches to mine mode, to speed-up mode or closes
 * the popup. The chosen mode decides which button is visible, and the process stored in speed-up
 * mode is what the speed-up button later hands to the UI manager. Whichever way the popup ends,
 * Close drops the references and destroys the scene object, so nothing may be shown on it
 * afterwards.
 */
#include "modes/mining/idle_miner/ui/IdleMinerObjectPopup.h"

#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "meta/profile/TimeComponent.h"
#include "modes/mining/idle_miner/IdleMiner.h"
#include "modes/mining/idle_miner/IdleMinerOre.h"
#include "modes/mining/idle_miner/MiningController.h"
#include "modes/mining/idle_miner/MiningProcess.h"
#include "modes/mining/idle_miner/ui/IdleMinerMiningProgressPopup.h"
#include "modes/mining/idle_miner/ui/IdleMinerUIManager.h"
#include "modes/mining/idle_miner/ui/IdleMinerUIUtils.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

namespace game {

// The optional fields may be left unassigned, since the code below tests each one before using it.
DESCRIBE(IdleMinerObjectPopup, Component) {
    FIELD(TitleText);
    FIELD(ObjectIcon).Optional();
    FIELD(ObjectLevelText).Optional();
    FIELD(RequiredWorkerLevelText).Optional();
    FIELD(MiningTimeText).Optional();
    FIELD(InfoPanel).Optional();
    FIELD(StartWorkButton).Optional();
    FIELD(StartWorkButtonText).Optional();
    FIELD(SpeedUpButton).Optional();
    FIELD(SpeedUpButtonText).Optional();
    FIELD(CloseButton).Optional();
    METHOD(StartMining);
    METHOD(OpenSpeedUpPopup);
    METHOD(Close);
}

void IdleMinerObjectPopup::WhenCreated() {
    if (StartWorkButton) {
        StartWorkButton->onClick().Add(this, &IdleMinerObjectPopup::StartMining);
    }
    if (SpeedUpButton) {
        SpeedUpButton->onClick().Add(this, &IdleMinerObjectPopup::OpenSpeedUpPopup);
    }
    if (CloseButton) {
        CloseButton->onClick().Add(this, &IdleMinerObjectPopup::Close);
    }
}

void IdleMinerObjectPopup::Show(Handle<IdleMinerObject> object) {
    Log::Info("[IdleMinerObjectPopup] Show called, obj=" + (object ? object->GetSceneObject().Name() : std::string()) +
              ", gameObject=" + GetSceneObject().Name());
    if (!object) {
        Close();
        return;
    }
    _currentObject = object;
    // The cast gives null for an object that is not an ore; the level, worker and time texts are
    // then left as they are.
    _currentOre = Cast<IdleMinerOre>(object.Get());
    _speedUpProcess = nullptr;
    _currentAction = ActionType::None;
    GetSceneObject().SetActive(true);
    Log::Info(std::string("[IdleMinerObjectPopup] SetActive(true), activeInHierarchy=") +
              (GetSceneObject().IsActiveInHierarchy() ? "True" : "False"));
    if (ObjectIcon && object->GetSprite()) {
        ObjectIcon->SetSprite(object->GetSprite());
        ObjectIcon->GetSceneObject().SetActive(true);
    }
    if (_currentOre) {
        if (ObjectLevelText) {
            ObjectLevelText->SetText(std::to_string(_currentOre->Level()));
        }
        if (RequiredWorkerLevelText) {
            RequiredWorkerLevelText->GetSceneObject().SetActive(true);
            RequiredWorkerLevelText->SetText(Localized("idleminer_ui.level", _currentOre->MinWorkerLevel()));
        }
    }
    // Has to come last: it may call Close, which clears the fields filled in above and destroys
    // the popup.
    UpdateUI();
}

IdleMinerGame::WorkerAvailabilityInfo IdleMinerObjectPopup::AnalyzeWorkerAvailability() const {
    if (!IdleMinerGame::Active || !_currentObject) {
        return {};
    }
    return IdleMinerGame::Active->AnalyzeWorkerAvailability(_currentObject);
}

void IdleMinerObjectPopup::UpdateUI() {
    if (!_currentObject) {
        return;
    }
    const IdleMinerGame::WorkerAvailabilityInfo info = AnalyzeWorkerAvailability();
    // A free worker wins over speeding up. If an ore needs level 3 and the workers are a free
    // level 4 and a busy level 5, mine mode opens with level 4; if both are busy, speed-up mode
    // opens; if neither reaches level 3, the popup closes.
    if (info.HasFreeQualifiedWorker) {
        ShowMineMode(info.BestFreeWorkerLevel);
    } else if (info.HasQualifiedWorker) {
        ShowSpeedUpMode(info.ShortestProcessWorkerLevel, info.ShortestProcess);
    } else {
        Close();
    }
}

void IdleMinerObjectPopup::ShowMineMode(int workerLevel) {
    _currentAction = ActionType::Mine;
    _speedUpProcess = nullptr;
    SetTitle("idleminer_ui.popup_title_mine");
    if (InfoPanel) {
        InfoPanel->SetActive(true);
    }
    if (MiningTimeText && _currentOre) {
        float time = _currentOre->GetMiningTime(workerLevel);
        const Ref<MiningProcess> paused = IdleMiner::Active && IdleMiner::Active->Mining
                                              ? IdleMiner::Active->Mining->FindPausedProcessForObject(_currentObject)
                                              : nullptr;
        // Paused work keeps its progress, so only the rest is shown: a 120 second job paused at
        // 0.25 gives 120 * (1 - 0.25) = 90 seconds.
        if (paused) {
            time *= 1.0f - paused->GetProgress(TimeComponent::Timestamp());
        }
        MiningTimeText->GetSceneObject().SetActive(true);
        MiningTimeText->SetText(FormatTime(time));
    }
    SetButtonActive(StartWorkButton, true);
    if (StartWorkButtonText) {
        StartWorkButtonText->SetText(Localized("idleminer_ui.start_mining"));
    }
    SetButtonActive(SpeedUpButton, false);
}

void IdleMinerObjectPopup::ShowSpeedUpMode(int workerLevel, Ref<MiningProcess> process) {
    _currentAction = ActionType::SpeedUp;
    // Kept for OpenSpeedUpPopup, which ignores the click when no process is stored.
    _speedUpProcess = std::move(process);
    SetTitle("idleminer_ui.popup_title_speedup");
    if (InfoPanel) {
        InfoPanel->SetActive(true);
    }
    if (MiningTimeText && _currentOre) {
        MiningTimeText->GetSceneObject().SetActive(true);
        // This is the full time this ore would take the busy worker, not what is left of the
        // worker's current job.
        MiningTimeText->SetText(FormatTime(_currentOre->GetMiningTime(workerLevel)));
    }
    // Both buttons are set in each mode, because UpdateUI can switch a popup that is already open
    // from one mode to the other.
    SetButtonActive(StartWorkButton, false);
    SetButtonActive(SpeedUpButton, true);
    if (SpeedUpButtonText) {
        SpeedUpButtonText->SetText(Localized("idleminer_ui.speed_up_worker"));
    }
}

void IdleMinerObjectPopup::SetTitle(const std::string& key) {
    if (TitleText) {
        TitleText->SetText(Localized(key));
    }
}

std::string IdleMinerObjectPopup::FormatTime(float seconds) {
    return IdleMinerUIUtils::FormatTime(seconds, false);
}

void IdleMinerObjectPopup::SetButtonActive(const Handle<game::Button>& button, bool active) {
    if (button) {
        button->GetSceneObject().SetActive(active);
    }
}

void IdleMinerObjectPopup::StartMining() {
    const Handle<IdleMinerGame> game = IdleMinerGame::Active;
    if (!game || !_currentObject) {
        return;
    }
    // Workers may have been taken since the popup opened, so the check is repeated at the click;
    // on failure UpdateUI picks a mode afresh or closes the popup.
    if (!IdleMinerGame::CanStartMining(_currentObject) || !IdleMiner::Active || !IdleMiner::Active->Mining) {
        UpdateUI();
        return;
    }
    IdleMiner::Active->Mining->Start(_currentObject, TimeComponent::Timestamp());
    Close();
}

void IdleMinerObjectPopup::OpenSpeedUpPopup() {
    if (!_speedUpProcess) {
        return;
    }
    if (const Handle<IdleMinerUIManager> manager = IdleMinerUIManager::Instance) {
        manager->ShowMiningProgressPopup(_speedUpProcess);
    }
    // Comes after the hand-over, since Close clears the stored process.
    Close();
}

void IdleMinerObjectPopup::Close() {
    _currentObject = nullptr;
    _currentOre = nullptr;
    _speedUpProcess = nullptr;
    _currentAction = ActionType::None;
    Destroy(&GetSceneObject());
}

}
