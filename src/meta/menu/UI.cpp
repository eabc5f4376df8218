/*
 * Keeps the stack of open popups and the queue of deferred ones, and feeds the second into the
 * first as popups go. A popup enters through RegisterPopup, which ties its destruction to
 * PopupDestroyed; that takes it off the stack, raises the events and, with the stack empty and
 * showing unlocked, starts the next queued action through RunNextAction. RegisterPopupAction and
 * UnlockShowPopups call PopupDestroyed with no popup just to set the queue going. WhenCreated
 * publishes the root that popups are created under, so it has to run before the first of them.
 */
#include "meta/menu/UI.h"

#include "core/components/OnDestroyEvent.h"
#include "core/components/display/ViewHolders.h"
#include "engine/assets/Assets.h"
#include "engine/camera/Camera.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "meta/gates/FeatureUnlockedUI.h"
#include "meta/menu/PopupBackHandler.h"
#include "meta/menu/TabSelector.h"
#include "meta/menu/VisualConfig.h"
#include "meta/profile/Game.h"
#include "meta/profile/GameConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "presentation/widgets/CloseButton.h"
#include "presentation/widgets/ModalWindow.h"

#include <algorithm>
#include <deque>
#include <vector>

namespace game {

DESCRIBE(UI, Component) {
    // May stay unset in the scene; ShowPowerChanged then puts its effect under Transform.
    FIELD(powerChangedContainer).Optional();
}

namespace {

bool ShowLocked = false;
/// The open popups; the last is the top one.
std::vector<Handle<SceneObject>> Popups;
// First in, first out. An action leaves the queue before it runs, so the front is the next one to
// show.
std::deque<UI::PopupAction> PopupActions;
Handle<TabSelector> RegisteredTabSelector;

}

// Covers the state of the class and of this file together; a new static member belongs here too,
// or its value outlives the reset.
ON_RESET {
    UI::Transform = {};
    UI::PowerChangedContainer = {};
    UI::OnPopupsClosed.Clear();
    UI::OnPopupShown.Clear();
    UI::OnPopupClosed.Clear();
    UI::OnRefreshUI.Clear();
    ShowLocked = false;
    Popups.clear();
    PopupActions.clear();
    RegisteredTabSelector = {};
}

bool UI::RegisterPopupAction(PopupAction action, bool ifFirst) {
    if (!action || (ifFirst && !PopupActions.empty())) {
        return false;
    }
    // A popup destroyed unannounced would otherwise keep the stack from looking empty, and the new
    // action would wait for nothing.
    PruneDestroyedPopups();
    PopupActions.push_back(std::move(action));
    if (!ShowLocked && Popups.empty()) {
        // The action may run inside this call, so its popup can be open before true is returned.
        PopupDestroyed({});
    }
    return true;
}

bool UI::ShowPopupsLocked() {
    return ShowLocked;
}

void UI::SetShowPopupsLocked(bool locked) {
    // Sets the flag alone. Unlike UnlockShowPopups, passing false does not start the queue, which
    // then waits for its next trigger.
    ShowLocked = locked;
}

void UI::LockShowPopups() {
    ShowLocked = true;
}

void UI::UnlockShowPopups() {
    ShowLocked = false;
    if (Popups.empty()) {
        // Runs even with an empty queue, in which case Refresh still raises OnPopupsClosed and
        // OnRefreshUI.
        PopupDestroyed({});
    }
}

void UI::ClosePopup(Handle<SceneObject> popup) {
    if (!popup) {
        return;
    }
    // With a handler the popup may outlive this call, as closing is left to the handler.
    if (const Handle<CloseButton::IHandler> handler = popup->GetComponent<CloseButton::IHandler>()) {
        handler->Close();
        return;
    }
    Destroy(popup);
}

void UI::DestroyAllPopups() {
    for (const Handle<SceneObject>& popup : Popups) {
        Destroy(popup);
    }
    Popups.clear();
}

void UI::ClearActionsQueueAndDestroyAllPopups() {
    // The queue goes first, so that a destruction that reaches PopupDestroyed finds no action to
    // start in the scene being left.
    PopupActions.clear();
    DestroyAllPopups();
}

void UI::Refresh() {
    if (!Popups.empty()) {
        return;
    }
    OnPopupsClosed();
    OnRefreshUI();
}

void UI::RefreshUI() {
    OnRefreshUI();
}

int UI::PopupsCount() {
    return static_cast<int>(Popups.size());
}

Handle<SceneObject> UI::ActivePopup() {
    return Popups.empty() ? nullptr : Popups.back();
}

std::string UI::GetLastPopupName() {
    if (Popups.empty() || !Popups.back()) {
        // The top handle can be empty although the stack is not, because a destroyed popup stays
        // listed until it is pruned.
        return {};
    }
    return Popups.back()->Name();
}

void UI::OnLoadingScene() {
    ClearActionsQueueAndDestroyAllPopups();
}

void UI::OnStartBattle() {
    ClearActionsQueueAndDestroyAllPopups();
    OnSceneChanged();
}

void UI::OnBeforeEventScene() {
    ClearActionsQueueAndDestroyAllPopups();
    OnSceneChanged();
}

void UI::OnOpenMainMenu() {
    OnSceneChanged();
    LockShowPopups();
}

void UI::OnSceneChanged() {
    DestroyResourcesFlyEffectUI();
}

void UI::Register(Handle<game::TabSelector> tabSelector) {
    RegisteredTabSelector = tabSelector;
}

Handle<game::TabSelector> UI::GetTabSelector() {
    return RegisteredTabSelector;
}

Handle<TextUI> UI::ShowGlobalMessage(std::string text) {
    const Handle<TextUI> message = Instantiate(Config().UI.GlobalMessage, Transform);
    message->SetText(std::move(text));
    return message;
}

/// The place is taken now: by the popup's turn the target may have moved or gone.
void UI::TryShowUnlockedUI(Ref<engine::Sprite> icon, std::string text, Handle<engine::Transform> target) {
    // The action below captures everything by value, since it may run long after this call has
    // returned.
    const Vector2 viewportPosition = ViewportPositionOf(target);
    RegisterPopupAction([icon, text, target, viewportPosition]() -> Handle<SceneObject> {
        const Handle<FeatureUnlockedUI> popup = ShowPopup(Config().UI.FeatureUnlockedUI);
        if (!popup) {
            return {};
        }
        popup->Init(icon, text, target, viewportPosition);
        return popup->GetSceneObject();
    });
}

Vector2 UI::ViewportPositionOf(const Handle<engine::Transform>& target) {
    const Handle<engine::Camera> camera = engine::Camera::Main();
    if (!target || !camera) {
        return {};
    }
    const Vector3 position = camera->WorldToViewportPoint(target->Position());
    return {position.X, position.Y};
}

const VisualConfig& UI::Config() {
    return *Game::Config()->Visual;
}

PlayerProfile& UI::Profile() {
    return *IGetCurrentPlayer::Profile();
}

void UI::LogMissingTemplate(const TypeInfo& type) {
    Log::Error("[UI] ShowPopup was given no template of " + type.Name());
}

void UI::BeforeShowPopup(const SceneObject& popupTemplate) {
    // The rules get the template and run before the instance exists, so they cannot change the
    // created popup through this argument.
    for (const Ref<VisualConfig::PopupShowConfig>& rule : Config().PopupsShowInMainMenu) {
        rule->OnPopupShow(popupTemplate);
    }
}

void UI::RegisterPopup(SceneObject& popup) {
    // On the stack before OnPopupShown is raised, so listeners already find it as ActivePopup and
    // in PopupsCount.
    Popups.push_back(&popup);
    Handle<OnDestroyEvent> destroyEvent = popup.GetComponent<OnDestroyEvent>();
    if (!destroyEvent) {
        destroyEvent = popup.AddComponent<OnDestroyEvent>();
    }
    destroyEvent->OnDestroyed.Add([handle = Handle<SceneObject>(&popup)] { PopupDestroyed(handle); });
    WireBackButton(popup);
    OnPopupShown();
}

/// A modal window answers the back key by itself.
void UI::WireBackButton(SceneObject& popup) {
    if (popup.GetComponent<ModalWindow>()) {
        return;
    }
    popup.AddComponent<PopupBackHandler>();
}

// With A and B open, destroying B leaves A: OnPopupClosed and OnRefreshUI are raised, and the
// queue stays put. Destroying A then empties the stack: OnPopupClosed is raised and the next
// action runs. If that shows C, the final Refresh does nothing; if the queue is empty, Refresh
// raises OnPopupsClosed and OnRefreshUI.
void UI::PopupDestroyed(Handle<SceneObject> popup) {
    const auto removed = std::ranges::find(Popups, popup);
    // A popup that DestroyAllPopups has already taken off the stack is not listed, so no
    // OnPopupClosed is raised for it.
    const bool wasListed = popup && removed != Popups.end();
    if (wasListed) {
        Popups.erase(removed);
    }
    PruneDestroyedPopups();
    if (wasListed) {
        OnPopupClosed();
        if (!Popups.empty()) {
            OnRefreshUI();
        }
    }
    if (!ShowLocked && Popups.empty() && !PopupActions.empty()) {
        RunNextAction();
    }
    Refresh();
}

/// An action that shows nothing passes its turn to the next one at once.
void UI::RunNextAction() {
    // Taken out and popped before the call, because the action may itself queue or show popups and
    // change the deque.
    const PopupAction action = std::move(PopupActions.front());
    PopupActions.pop_front();
    const Handle<SceneObject> shown = action();
    if (!shown) {
        PopupDestroyed({});
    }
}

void UI::PruneDestroyedPopups() {
    std::erase_if(Popups, [](const Handle<SceneObject>& popup) { return !popup; });
}

void UI::WhenCreated() {
    Transform = &GetTransform();
    PowerChangedContainer = powerChangedContainer;
}

}
