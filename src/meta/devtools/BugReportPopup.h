#pragma once

#include "engine/scene/Component.h"
#include "presentation/widgets/CloseButton.h"

namespace engine {

class Label;
class TextInput;

}

namespace game {

class Button;

/// The bug-report window, which release builds do not offer: it reports itself and goes away at once.
class BugReportPopup final : public Component, public CloseButton::IHandler {
public:
    Handle<engine::TextInput> TitleInput;
    Handle<engine::TextInput> DescriptionInput;
    Handle<engine::TextInput> AuthorInput;
    Handle<Button> SendButton;
    Handle<engine::Label> StatusLabel;

    void Close() override;

private:
    void WhenCreated() override;
};

}
