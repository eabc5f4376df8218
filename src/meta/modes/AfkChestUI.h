#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace game {

class Button;
class ItemListUI;
class ModalWindow;
class Text;

/// The idle chest's window: its level and rates, what it holds now and for how long it has filled, and the collect
/// button, which counts down while the collection is still locked.
class AfkChestUI final : public BehaviourWithPlayerProfile {
public:
    Handle<game::ModalWindow> ModalWindow;
    Handle<Text> LevelText;             ///< Optional.
    Handle<game::ItemListUI> Rewards;   ///< Optional.
    Handle<Text> GoldPerDayText;        ///< Optional.
    Handle<Text> BlueprintsPerDayText;  ///< Optional.
    Handle<Text> AfkTimeText;           ///< Optional.
    Handle<Text> MaxAfkTimeText;        ///< Optional.
    Handle<game::Button> CollectButton;
    Handle<Text> CollectButtonText;

    /// Shows the window of the chest's configuration; nothing while the chest is locked.
    static void Open();
    void OnCollectButton();

private:
    void WhenCreated() override;
    void EachFrame() override;
    void FillStatic();
    void FillLive();

    int _shownSeconds = -1;
};

}
