/*
 * Shows the result of a finished arena in a panel that others reach through Instance. Creation
 * registers the panel, wires its buttons and hides it; Show then fills in the texts and reveals
 * it, and Close hides it again without destroying it, so one panel serves many arenas.
 */
#include "modes/mining/idle_miner/ui/IdleMinerArenaCompletedPopup.h"

#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/object/Statics.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "modes/mining/idle_miner/IdleMiner.h"
#include "modes/mining/idle_miner/IdleMinerConfig.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(IdleMinerArenaCompletedPopup, Component) {
    FIELD(TitleText);
    FIELD(DepthText);
    FIELD(MessageText);
    FIELD(ContinueButton).Optional();
    FIELD(CloseButton).Optional();
    METHOD(OnContinueClicked);
    METHOD(Close);
}

Handle<IdleMinerArenaCompletedPopup> IdleMinerArenaCompletedPopup::Instance;

ON_RESET {
    IdleMinerArenaCompletedPopup::Instance = nullptr;
}

void IdleMinerArenaCompletedPopup::WhenCreated() {
    Instance = this;
    if (ContinueButton) {
        ContinueButton->onClick().Add(this, &IdleMinerArenaCompletedPopup::OnContinueClicked);
    }
    if (CloseButton) {
        CloseButton->onClick().Add(this, &IdleMinerArenaCompletedPopup::Close);
    }
    // Hidden last, once Instance is set and the buttons are wired, so that Show needs no further
    // setup.
    GetSceneObject().SetActive(false);
}

void IdleMinerArenaCompletedPopup::WhenDestroyed() {
    // Another panel may have taken Instance since, and its registration must outlive this one.
    if (Instance.Get() == this) {
        Instance = nullptr;
    }
}

void IdleMinerArenaCompletedPopup::Show(int arenaIndex, int finalDepth) {
    CompletedArenaIndex = arenaIndex;
    GetSceneObject().SetActive(true);
    // Indices count from 0 but players see numbers from 1, so index 0 reads as arena 1. The depth
    // is shown as given.
    TitleText->SetText(Localized("idleminer_ui.arena_completed", arenaIndex + 1));
    DepthText->SetText(Localized("idleminer_ui.depth", finalDepth));
    const bool hasNext = HasNextArena(arenaIndex);
    MessageText->SetText(Localized(hasNext ? "idleminer_ui.next_arena" : "idleminer_ui.all_arenas_completed"));
    if (ContinueButton) {
        ContinueButton->GetSceneObject().SetActive(hasNext);
    }
}

bool IdleMinerArenaCompletedPopup::HasNextArena(int arenaIndex) {
    const IdleMinerConfig* config = IdleMiner::Config();
    if (!config || config->Arenas.empty()) {
        return false;
    }
    // With 3 arenas, index 1 has a next one (2 < 3) and index 2 has none (3 < 3 fails).
    return arenaIndex + 1 < static_cast<int>(config->Arenas.size());
}

void IdleMinerArenaCompletedPopup::OnContinueClicked() {
    Log::Info(
        engine::Format("[IdleMinerArenaCompletedPopup] Continue to next arena after {0}", CompletedArenaIndex + 1));
    Close();
}

void IdleMinerArenaCompletedPopup::Close() {
    GetSceneObject().SetActive(false);
}

}
