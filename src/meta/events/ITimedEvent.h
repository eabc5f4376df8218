#pragma once

#include "engine/object/Object.h"
#include "engine/object/Ref.h"

namespace game {

class EventActiveByTimeConfig;

/// A timed event as the meta-game sees it without its type: the features that list every event (the start offers)
/// reach a mode's event through its profile slot and this interface. EventActiveByTimeComponent implements it.
class ITimedEvent : public virtual Object {
public:
    /// Whether a launch is activated and not yet finished.
    virtual bool IsEventActive() const = 0;
    /// Seconds to the activated launch's end; negative after it.
    virtual int RemainTime() = 0;
    /// The event's configuration; none when the game has none.
    virtual Ref<EventActiveByTimeConfig> EventConfig() const = 0;
};

}
