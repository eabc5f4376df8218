#pragma once

#include "modes/virus_lab/quests/focus/IVirusLabFocusSource.h"

#include <span>

namespace game {

class VirusLabTagConfig;

/// A focus source that content finds by its tags.
class IVirusLabTaggedFocusSource : public IVirusLabFocusSource {
public:
    virtual std::span<const Ref<VirusLabTagConfig>> FocusTags() const = 0;
};

}
