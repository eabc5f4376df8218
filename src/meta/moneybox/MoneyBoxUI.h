#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <vector>

namespace engine {

class Slider;

}

namespace game {

class Button;
class Text;

/// The money box's popup: the gems gathered between the start and the cap, the discount, the time left and the buy
/// button, which stays locked until enough gems have gathered.
class MoneyBoxUI final : public BehaviourWithPlayerProfile {
public:
    Handle<engine::Slider> Slider;
    Handle<Text> CollectedGems;
    Handle<Text> StartGems;
    Handle<Text> MaxGems;
    Handle<Text> FullGems;  ///< Optional.
    std::vector<Handle<Text>> Prices;
    Handle<Text> Timer;
    Handle<Text> Sale;
    Handle<game::Button> BuyButton;
    Handle<game::Button> LockedButton;
    Handle<SceneObject> NotFullPanel;
    Handle<SceneObject> FullPanel;

    /// Opens the configured popup while the feature is open, else tells when it opens.
    static void Open();
    void OnPurchase();
    void OnLocked();

private:
    void UpdateTimer();
    void WhenCreated() override;
    void WhenDestroyed() override;
};

}
