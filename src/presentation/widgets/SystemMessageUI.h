#pragma once

#include "engine/object/Event.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine {

class Dropdown;
class Image;
class Label;
class Sprite;

}

namespace game {

class Button;

/// A message box that stands outside the stack of popups: it survives scene loads, lies above every window and takes
/// the back key. Its texts are given as they are to be shown.
class SystemMessageUI final : public Component {
public:
    /// All that a box can show. Name what you need: `Show({.MainText = text, .OkButtonText = ok})`.
    struct Message {
        std::string MainText;
        std::string Caption;  ///< Empty hides it.
        std::string OkButtonText;
        std::string NoButtonText;
        Callback YesAction;
        Callback NoCloseAction;            ///< Without it there is no "no" button, and the back key means yes.
        std::vector<std::string> DropBox;  ///< The choices of a drop-down list.
        std::function<void(int)> YesDropboxCloseAction;
        bool UseMaxSortingOrder = true;
        Ref<Sprite> Banner;
        bool CloseAfterYesAction = true;
        std::string AfterActionYesText;    ///< The yes button's text after a yes that keeps the box open.
        Handle<SystemMessageUI> CustomUI;  ///< A template to copy in place of the usual ones.
    };

    static constexpr const char* MessageBoxTemplateName = "MessageBoxUI";
    static constexpr const char* MessageBoxWithBannerTemplateName = "MessageBoxWithBannerUI";

    /// The box that was shown last.
    static Handle<SystemMessageUI> CurrentBox;

    Handle<Label> YesText;
    Handle<Label> NoText;
    Handle<Label> MessageText;
    Handle<Label> CaptionText;
    Handle<Button> YesButton;
    Handle<Button> NoButton;
    Handle<Button> BackBlocker;  ///< Optional: lies behind the box and closes it.
    Handle<SceneObject> DropdownPanel;
    Handle<engine::Dropdown> Dropdown;
    Handle<Image> BannerImage;

    /// What the buttons do, as Show set them.
    Callback YesAction;
    std::function<void(int)> YesDropBoxAction;  ///< Gets the index of the chosen variant.
    Callback NoAction;                          ///< Also what the back key does, when set.
    bool CloseAfterYesAction = true;
    std::string YesAfterActionString;  ///< The yes button's text once a yes has left the box open.

    static Handle<SystemMessageUI> Show(const Message& message);
    static Handle<SystemMessageUI> Show(std::string mainText, std::string yesText, Callback onCloseAction = {});
    static Handle<SystemMessageUI> Show(std::string mainText, std::string yesText, std::string noText,
                                        Callback onYesAction, Callback onNoAction);
    /// The action gets the index of the chosen variant.
    static Handle<SystemMessageUI> Show(std::string mainText, std::vector<std::string> dropBoxVariants,
                                        std::string yesCloseText, std::function<void(int)> yesCloseDropBoxAction);
    static Handle<SystemMessageUI> ShowWithoutCloseOnYesButton(std::string mainText, std::string yesBeforeActionText,
                                                               std::string yesAfterActionText, std::string closeText,
                                                               Callback yesNoCloseAction, Callback noCloseAction);

    void YesClick();
    void NoClick();
    void Close();
    void HandleBackButton();
    /// Lets a tap beside the box close it.
    void ActiveBackBlocker();

    Handle<Label> GetYesText() const { return YesText; }
    Handle<Label> GetNoText() const { return NoText; }
    Handle<Label> GetMessageText() const { return MessageText; }

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    void SetUpCanvas(bool useMaxSortingOrder);
    void SetUpTexts(const Message& message);
    void SetUpDropdown(const Message& message);
    void SetUpButtons(const Message& message);
};

}
