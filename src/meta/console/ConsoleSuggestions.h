#pragma once

#include "core/services/Console.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

class Canvas;
class Label;
class RectTransform;
class TextInput;

}

namespace game {

/// The list above the console's command line that suggests modules and commands while the developer types; a tap
/// puts the entry's completion into the line. It follows the console's access group.
class ConsoleSuggestions final : public Object {
public:
    /// One entry of the list.
    struct SuggestionItem {
        std::string Display;     ///< With colour tags.
        std::string Completion;  ///< What a tap puts into the command line.
    };

    /// A command of some module, while searching over all modules.
    struct MethodCandidate {
        std::string Key;  ///< Module name, a space, the command's name in lower case.
        std::string MethodName;
        SuggestionItem Item;
    };

    /// Lifts the list above the on-screen keyboard.
    class KeyboardOffset final : public Component {
    public:
        Handle<engine::RectTransform> Panel;
        Handle<engine::RectTransform> Input;
        Handle<engine::Canvas> Canvas;
        std::array<Vector3, 4> Corners{};

        void Init(Handle<engine::RectTransform> input);
        /// Pixels the on-screen keyboard covers; this platform has none, so 0.
        static float GetKeyboardHeight();

    private:
        void EachLateFrame() override;
        float Offset();
    };

    static constexpr const char* EnabledKey = "ConsoleSuggestionsEnabled";
    static constexpr float TextSuggestCoef = 0.8f;

    int MaxVisible = 16;
    Handle<engine::TextInput> InputField;
    Handle<SceneObject> Panel;
    std::vector<Handle<engine::Label>> Texts;
    std::vector<SuggestionItem> Items;

    /// Uses the hidden "SuggestionsPanel" below the command line, with its hidden entry "Suggestion".
    explicit ConsoleSuggestions(Handle<engine::TextInput> inputField);

    static bool Enabled();
    static void SetEnabled(bool enabled);

    void Refresh(const std::string& input);
    void OnClicked(int index);

    static std::vector<SuggestionItem> CollectSuggestions(const std::string& input);
    static void CollectModuleSuggestions(const std::string& search,
                                         const std::vector<Ref<Console::SubModuleBase>>& modules,
                                         std::vector<SuggestionItem>& results);
    static void CollectGlobalMethodSuggestions(const std::string& search,
                                               const std::vector<Ref<Console::SubModuleBase>>& modules,
                                               std::vector<SuggestionItem>& results);
    static void CollectMethodSuggestions(const std::string& moduleName, const std::string& search,
                                         std::vector<SuggestionItem>& results);
    static std::string FormatMethodDisplay(const Console::Method& method);
    static std::string GetTypeShortName(const Console::Parameter& parameter);

private:
    Handle<SceneObject> _slotTemplate;
    std::vector<Handle<SceneObject>> _slots;

    void MakeSlot();
};

}
