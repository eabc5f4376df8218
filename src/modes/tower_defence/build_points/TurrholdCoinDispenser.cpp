/*
 * Counts out the coins of one payment over time and asks the UI to fly each one from the hero.
 * Initialize supplies the UI, Start sets up a payment, and Update is then called with the frame
 * time until it returns true. Reset leaves Total at 0, which makes the dispenser inactive.
 */
#include "modes/tower_defence/build_points/TurrholdCoinDispenser.h"

#include "engine/scene/Transform.h"
#include "modes/tower_defence/state/TurrholdComponent.h"
#include "modes/tower_defence/ui/TurrholdBuildPointUI.h"

namespace game {

void TurrholdCoinDispenser::Initialize(Handle<TurrholdBuildPointUI> ui, Handle<TurrholdComponent> component) {
    UI = ui;
    Component = component;
}

void TurrholdCoinDispenser::Start(std::int32_t count, float interval, Handle<engine::Transform> heroTransform) {
    Total = count;
    Dispensed = 0;
    Timer = 0.0f;
    Interval = interval;
    HeroTransform = heroTransform;
}

void TurrholdCoinDispenser::Reset() {
    Total = 0;
    Dispensed = 0;
    Timer = 0.0f;
}

bool TurrholdCoinDispenser::Update(float deltaTime) {
    if (!IsActive()) {
        return false;
    }
    Timer += deltaTime;
    // The remainder stays in Timer: with Interval 0.5, a frame of 1.25 flies two coins and keeps
    // 0.25. The Dispensed check ends the loop even at Interval 0.
    while (Timer >= Interval && Dispensed < Total) {
        Dispensed++;
        Timer -= Interval;
        SpawnCoinFly();
    }
    return Dispensed >= Total;
}

void TurrholdCoinDispenser::SpawnCoinFly() {
    // A coin that cannot be shown is already counted, so the payment still finishes.
    if (UI && HeroTransform) {
        UI->SpawnCoinFly(HeroTransform->Position());
    }
}

void TurrholdCoinDispenser::FadeOut() {
    if (UI) {
        UI->FadeOutFlyingCoins();
    }
}

}
