/*
 * Decides which running events get a start offer and queues their popups. TryShowPopups goes
 * through the events and passes their state to TryShowForEvent, which checks the conditions,
 * compares the whole days left with the number saved for that launch, and registers a popup
 * action. The popup itself opens later, when that action runs, so what it needs is captured by
 * value.
 */
#include "meta/events/start_offer/EventStartRewardsOfferComponent.h"

#include "battle/runtime/core/Battle.h"
#include "core/assets/PlayerPrefs.h"
#include "core/routines/MetaRoutineHelper.h"
#include "engine/format/Format.h"
#include "engine/scene/SceneObject.h"
#include "meta/events/EventWithRewardsActiveByTimeConfig.h"
#include "meta/events/ITimedEvent.h"
#include "meta/events/archer/ArcherComponent.h"
#include "meta/events/archer/ArcherConfig.h"
#include "meta/events/archer/ArcherUI.h"
#include "meta/events/start_offer/EventAllRewardsPopupUI.h"
#include "meta/events/survival/SurvivalComponent.h"
#include "meta/events/survival/SurvivalConfig.h"
#include "meta/events/survival/SurvivalUI.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/menu/UI.h"
#include "meta/profile/Game.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/TimeComponent.h"

#include <limits>

namespace game {

PROFILE_COMPONENT(EventStartRewardsOffer, EventStartRewardsOfferComponent);

void EventStartRewardsOfferComponent::ReturnAfterLongPause() {
    // Offers are held back during a real battle; the one that plays behind the main menu does not
    // count.
    const bool menuOrNoBattle = !Battle::Active || Battle::Active->Type() == BattleType::BattleInMainMenu;
    if (menuOrNoBattle) {
        TryShowPopups();
    }
}

void EventStartRewardsOfferComponent::ShowPendingPopups() {
    const Handle<EventStartRewardsOfferComponent> self(this);
    MetaRoutineHelper::InvokeWithFrameDelay([self] {
        // The component may be gone by the next frame, so the handle is checked before use.
        if (self) {
            self->TryShowPopups();
        }
    });
}

void EventStartRewardsOfferComponent::TryShowPopups() {
    TryShowForMode(ProfileSlot::Maze, [] { Game::StartMaze(); });
    ArcherComponent& archer = Profile().Archer();
    TryShowForEvent(archer.Config(), archer.IsActive(), archer.RemainTime(), [] {
        // The component is looked up again when the offer closes, as the player may have changed
        // since it was queued.
        if (ArcherComponent* event = ArcherComponent::Current(); event && event->Config()) {
            UI::ShowPopup(event->Config()->UI);
        }
    });
    SurvivalComponent& survival = Profile().Survival();
    TryShowForEvent(survival.Config(), survival.IsActive(), survival.RemainTime(), [] {
        if (SurvivalComponent* event = SurvivalComponent::Current(); event && event->Config()) {
            UI::ShowPopup(event->Config()->UI);
        }
    });
    TryShowForMode(ProfileSlot::IdleMiner, [] { Game::StartIdleMiner(); });
    TryShowForMode(ProfileSlot::Turrhold, [] { Game::StartTurrhold(); });
    TryShowForMode(ProfileSlot::VirusLab, [] { Game::StartVirusLab(); });
}

/// A mode's event stands above the meta-game: it is read through its slot.
bool EventStartRewardsOfferComponent::TryShowForMode(ProfileSlot slot, std::function<void()> onOpen) {
    ITimedEvent& event = SlotAs<ITimedEvent>(slot);
    const Ref<EventWithRewardsActiveByTimeConfig> config =
        Cast<EventWithRewardsActiveByTimeConfig>(event.EventConfig());
    return TryShowForEvent(config, event.IsEventActive(), event.RemainTime(), std::move(onOpen));
}

std::string EventStartRewardsOfferComponent::PrefsKey(const EventWithRewardsActiveByTimeConfig& config,
                                                      std::int32_t num) {
    // An asset named Foo at launch 7 gives EventStartOffer_Foo_7. Changing the format would make
    // offers already seen appear again.
    return engine::Format("EventStartOffer_{0}_{1}", std::string(config.AssetName()), num);
}

bool EventStartRewardsOfferComponent::TryShowForEvent(const Ref<EventWithRewardsActiveByTimeConfig>& config,
                                                      bool isActive, std::int32_t remainTime,
                                                      std::function<void()> onOpen) {
    // An event without a feature has no unlock condition.
    if (!config || !config->Enabled || (config->Feature && !config->Feature->IsUnlocked())) {
        return false;
    }
    if (config->AllRewards.empty() || remainTime < 1 || !config->StartOfferPopup || !isActive) {
        return false;
    }
    // Division rounds down: 200000 seconds are 2 days, and the last day counts as 0.
    const std::int32_t days = remainTime / 86400;
    const std::int32_t now = TimeComponent::TimestampWithUtcOffset();
    // The launch number is part of the key, so a new launch starts with no record. The default is
    // the largest integer, which lets the first offer through whatever the days left.
    PlayerPrefsInt shown(PrefsKey(*config, config->StartNum + config->OffsetAt(now)),
                         std::numeric_limits<std::int32_t>::max());
    // After an offer at 2 days, another check at 2 is refused and one at 1 passes. Once 0 is
    // saved, that launch is not offered again.
    if (days >= shown.Value()) {
        return false;
    }
    // Saved when the offer is queued, not when it is seen, so a repeated call before the popup
    // opens does not queue it twice.
    shown.Set(days, true);
    const Ref<EventWithRewardsActiveByTimeConfig> offered = config;
    UI::RegisterPopupAction([offered, remainTime, onOpen]() -> Handle<SceneObject> {
        const Handle<EventAllRewardsPopupUI> popup =
            UI::ShowPopup(offered->StartOfferPopup->GetComponent<EventAllRewardsPopupUI>());
        // An empty handle tells the queue that no popup was opened.
        if (!popup) {
            return {};
        }
        popup->Init(*offered, EventAllRewardsPopupUI::Mode::OnStart, remainTime, onOpen);
        return Handle<SceneObject>(&popup->GetSceneObject());
    });
    return true;
}

}
