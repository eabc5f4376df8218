#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace engine {

class Animator;
class Image;
class Label;
class Sprite;

}

namespace game {

/// A speech bubble in which a hero says one line or several, one a tap. Its animations tell it when a line may be
/// dismissed (AllowHide) and when it has gone (DoHide).
class HeroDialogUI final : public Component {
public:
    /// One line.
    struct Message {
        Ref<Sprite> Hero;
        std::string Text;  ///< A text key.
    };

    /// The one live dialog.
    static inline Handle<HeroDialogUI> Instance;

    Handle<Image> HeroIcon;
    Handle<Label> HeroText;
    float CanHideAfterSeconds = 1.0f;
    Handle<engine::Animator> Animator;
    std::vector<Message> Messages;
    bool CanHide = false;
    Callback OnHidden;

    /// A dialog cut short by another Show never runs its own action.
    static void Show(const Message& message, Callback onHidden = {});
    static void Show(const std::vector<Message>& messages, Callback onHidden = {});
    /// A tap: the next line, or away once that is allowed.
    void Hide();
    void AllowHide();
    void DoHide();

private:
    void DoShow();
    void ShowMessage(const Message& message);
};

}
