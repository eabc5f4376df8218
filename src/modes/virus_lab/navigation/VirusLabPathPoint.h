#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace game {

class IVirusLabAction;
class VirusLabQuestValidation;

/// A point of a path walker's route whose action runs when the character reaches it.
class VirusLabPathPoint final : public Component {
public:
    Ref<IVirusLabAction> OnReached;  ///< Optional.

    void Reach();
    void CollectActions(std::vector<Ref<IVirusLabAction>>& actions) const;
    void Validate(VirusLabQuestValidation& validation) const;
};

}
