#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace game {

class EvolveOfferConfig;
class ModalWindow;
class Text;

/// Tells the player what a bought evolve offer added.
class EvolveOfferConfirmUI final : public BehaviourWithPlayerProfile {
public:
    Handle<game::ModalWindow> ModalWindow;
    Handle<Transform> BonusesContainer;  ///< Its EvolveBonusView children are the rows.
    Handle<Text> Title;
    Handle<Text> Description;

    void SetTo(const Ref<EvolveOfferConfig>& offer);
    void Close();

private:
    void WhenCreated() override;
};

}
