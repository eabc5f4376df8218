#pragma once

#include "engine/object/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Label;

/// Shows one of several texts; a click opens a list of them over everything else.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    Handle<Label> Caption;
    Handle<RectTransform> List;  ///< Inactive while closed. Its height in the template is the most that it takes.
    Handle<RectTransform> Item;  ///< Inside List, under a layout: a Toggle with a label, copied for each option.
    Event<int> OnValueChanged;

    const std::vector<std::string>& Options() const { return _options; }
    void SetOptions(std::vector<std::string> options);
    /// The index of the chosen option.
    int Value() const { return _value; }
    /// Clamped to the options.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);

    bool IsOpen() const { return static_cast<bool>(_openList); }
    void Open();
    void Close();

    void OnPointerClick(PointerEvent& event) override;

protected:
    void ShowState() override;
    void WhenCreated() override;
    void WhenDisabled() override;

private:
    DESCRIBED;

    /// Returns the item of the chosen option.
    Handle<RectTransform> AddItems(RectTransform& item);
    void FitList(RectTransform& list, RectTransform& items);
    void Choose(int index);

    std::vector<std::string> _options;
    int _value = 0;
    Handle<SceneObject> _openList;
};

}
