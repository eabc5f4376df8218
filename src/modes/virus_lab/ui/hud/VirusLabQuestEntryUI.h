#pragma once

#include "engine/scene/Component.h"

namespace game {

class Button;
class Text;
class VirusLabQuest;

/// One quest in progress in the tracker: its text, and a button that points the camera at where to go.
class VirusLabQuestEntryUI final : public Component {
public:
    Handle<Text> Description;
    Handle<Button> FocusButton;

    void SetTo(const Ref<VirusLabQuest>& quest);
    void Focus();

private:
    void WhenStarted() override;

    Ref<VirusLabQuest> Quest;
};

}
