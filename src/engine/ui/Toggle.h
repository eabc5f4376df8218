#pragma once

#include "engine/object/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

/// A check box or switch: a click turns it over.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    Handle<SceneObject> OnMark;   ///< Optional; active while it is on.
    Handle<SceneObject> OffMark;  ///< Optional; active while it is off.
    Event<bool> OnValueChanged;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool isOn);
    void SetIsOnWithoutNotify(bool isOn);

    void OnPointerClick(PointerEvent& event) override;

protected:
    void ShowState() override;

private:
    DESCRIBED;

    bool _isOn = false;
};

}
