#include "meta/menu/UI.h"

#include "engine/object/Log.h"
#include "meta/events/roulette/RouletteComponent.h"
#include "meta/events/roulette/RouletteDelegates.h"
#include "meta/events/roulette/RouletteUI.h"
#include "meta/events/roulette_shooting/RouletteShootingComponent.h"
#include "meta/events/roulette_shooting/RouletteShootingDelegates.h"
#include "meta/events/roulette_shooting/RouletteShootingUI.h"
#include "meta/events/roulette_wheel/RouletteWheelComponent.h"
#include "meta/events/roulette_wheel/RouletteWheelDelegates.h"
#include "meta/events/roulette_wheel/RouletteWheelUI.h"
#include "meta/gates/FeatureConfig.h"

namespace game {

namespace {

/// Opens a roulette's screen in place of every open popup, unless its gate is closed (then its locked description
/// shows) or no launch is active once the activity is brought up to date.
template <class Event>
void OpenRouletteScreen(Event* event, const char* inactiveError) {
    if (!event || !event->Config()) {
        return;
    }
    const Ref<FeatureConfig>& feature = event->Config()->Feature;
    if (feature && !feature->IsUnlocked()) {
        UI::ShowGlobalMessage(feature->LockedDescription());
        return;
    }
    // A launch that began since the last refresh is started here, and one that is over is ended.
    event->RefreshEventActivity();
    if (!event->IsActive()) {
        Log::Error(inactiveError);
        return;
    }
    UI::DestroyAllPopups();
    UI::ShowPopup(event->Config()->UI);
}

}

void UI::OpenRoulette() {
    OpenRouletteScreen(RouletteComponent::Current(), "Trying to open Roulette while inactive");
}

void UI::OpenRouletteShooting() {
    OpenRouletteScreen(RouletteShootingComponent::Current(), "Trying to open RouletteShooting while inactive");
}

void UI::OpenRouletteWheel() {
    OpenRouletteScreen(RouletteWheelComponent::Current(), "Trying to open RouletteWheel while inactive");
}

void UI::OpenRouletteDiscount() {
    static const Ref<RoulettePackDelegate> delegate = New<RoulettePackDelegate>();
    delegate->OpenPackPopup();
}

void UI::OpenRouletteShootingDiscount() {
    static const Ref<RouletteShootingPackDelegate> delegate = New<RouletteShootingPackDelegate>();
    delegate->OpenPackPopup();
}

void UI::OpenRouletteWheelDiscount() {
    static const Ref<RouletteWheelPackDelegate> delegate = New<RouletteWheelPackDelegate>();
    delegate->OpenPackPopup();
}

}
