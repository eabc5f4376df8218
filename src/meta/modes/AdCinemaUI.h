#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <vector>

namespace game {

class Button;
class ItemListUI;
class ModalWindow;
class ReceivedRewards;
class Text;

/// The ad cinema's screen: the rewards on offer, the player's pick, and the button that takes it for an
/// advertisement or for free; between offers, the time to the next.
class AdCinemaUI final : public BehaviourWithPlayerProfile {
public:
    Handle<game::ModalWindow> ModalWindow;
    Handle<ItemListUI> Rewards;
    std::vector<Handle<SceneObject>> OfferObjects;  ///< Shown while rewards are on offer.
    Handle<game::Button> WatchButton;
    Handle<Text> WatchButtonText;
    Handle<SceneObject> AdsIcon;        ///< Optional: shown while the pick costs an advertisement.
    Handle<SceneObject> FreeMark;       ///< Optional: shown while the pick is free.
    Handle<SceneObject> WaitContainer;  ///< Optional: shown between offers.
    Handle<Text> WaitText;              ///< Optional.
    Handle<Text> FreeProgressText;      ///< Optional: rewards collected towards the free one.

    void OnWatch();

private:
    void WhenCreated() override;
    void Tick();
    void Redraw();
    void Select(int index);
    void UpdateWait();
    void OnCollected(const Ref<ReceivedRewards>& received);

    int _shownWait = -1;
};

}
