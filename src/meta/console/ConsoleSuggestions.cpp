#include "meta/console/ConsoleSuggestions.h"

#include "core/services/SubModuleBase.h"
#include "engine/format/Text.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "presentation/widgets/Button.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

namespace game {

DESCRIBE(ConsoleSuggestions::KeyboardOffset, Component) {}

namespace {

bool StartsWith(const std::string& text, const std::string& start) {
    return text.rfind(start, 0) == 0;
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

std::vector<std::string> SplitAtSpaces(const std::string& input) {
    std::vector<std::string> pieces;
    std::string piece;
    for (const char letter : input) {
        if (letter != ' ') {
            piece += letter;
            continue;
        }
        if (!piece.empty()) {
            pieces.push_back(piece);
        }
        piece.clear();
    }
    if (!piece.empty()) {
        pieces.push_back(piece);
    }
    return pieces;
}

/// Those that begin with the search first, then those that merely contain it.
template <class T, class NameOf>
std::vector<const T*> RankByName(const std::vector<T>& entries, const std::string& search, NameOf nameOf) {
    std::vector<const T*> ranked;
    for (const T& entry : entries) {
        if (StartsWith(nameOf(entry), search)) {
            ranked.push_back(&entry);
        }
    }
    for (const T& entry : entries) {
        const std::string name = nameOf(entry);
        if (!StartsWith(name, search) && Contains(name, search)) {
            ranked.push_back(&entry);
        }
    }
    return ranked;
}

}

ConsoleSuggestions::ConsoleSuggestions(Handle<engine::TextInput> inputField) : InputField(inputField) {
    MaxVisible = 16;
    const Handle<Transform> panel = InputField->GetTransform().Find("SuggestionsPanel");
    Panel = panel ? Handle<SceneObject>(&panel->GetSceneObject()) : Handle<SceneObject>();
    if (!Panel) {
        return;
    }
    const Handle<Transform> slot = panel->Find("Suggestion");
    _slotTemplate = slot ? Handle<SceneObject>(&slot->GetSceneObject()) : Handle<SceneObject>();
    if (_slotTemplate) {
        _slotTemplate->SetActive(false);
    }
    Panel->SetActive(false);
    Panel->AddComponent<KeyboardOffset>()->Init(InputField->GetSceneObject().GetComponent<engine::RectTransform>());
    InputField->OnValueChanged.Add([this](const std::string& text) { Refresh(text); });
}

bool ConsoleSuggestions::Enabled() {
    return engine::Preferences::GetInt(EnabledKey, 1) == 1;
}

void ConsoleSuggestions::SetEnabled(bool enabled) {
    engine::Preferences::SetInt(EnabledKey, enabled ? 1 : 0);
}

void ConsoleSuggestions::Refresh(const std::string& input) {
    if (!Panel) {
        return;
    }
    if (!Enabled()) {
        Panel->SetActive(false);
        return;
    }
    Items = CollectSuggestions(input);
    const int shown = std::min(static_cast<int>(Items.size()), MaxVisible);
    if (shown == 0) {
        Panel->SetActive(false);
        return;
    }
    while (static_cast<int>(_slots.size()) < shown && _slotTemplate) {
        MakeSlot();
    }
    for (int index = 0; index < static_cast<int>(_slots.size()); ++index) {
        const bool visible = index < shown;
        _slots[index]->SetActive(visible);
        if (visible) {
            Texts[index]->SetText(Items[index].Display);
        }
    }
    Panel->SetActive(true);
}

void ConsoleSuggestions::MakeSlot() {
    const int index = static_cast<int>(_slots.size());
    const Handle<SceneObject> slot = Instantiate(_slotTemplate, Handle<Transform>(&Panel->GetTransform()));
    slot->SetName("Suggestion_" + std::to_string(index));
    if (const Handle<Button> button = slot->GetComponent<Button>()) {
        button->onClick().Add([this, index] { OnClicked(index); });
    }
    _slots.push_back(slot);
    Texts.push_back(slot->GetComponentInChildren<engine::Label>(Inactive::Include));
}

void ConsoleSuggestions::OnClicked(int index) {
    if (index < 0 || index >= static_cast<int>(Items.size())) {
        return;
    }
    InputField->SetText(Items[index].Completion);
    InputField->MoveCaretToEnd();
    InputField->Focus();
}

std::vector<ConsoleSuggestions::SuggestionItem> ConsoleSuggestions::CollectSuggestions(const std::string& input) {
    std::vector<SuggestionItem> results;
    const std::vector<Ref<Console::SubModuleBase>>* modules = Console::GetLoadedModules();
    if (modules == nullptr || modules->empty() || input.empty()) {
        return results;
    }
    const std::vector<std::string> pieces = SplitAtSpaces(input);
    if (pieces.empty()) {
        return results;
    }
    const bool endsWithSpace = input.back() == ' ';
    if (pieces.size() > 2 || (pieces.size() == 2 && endsWithSpace)) {
        return results;
    }
    if (pieces.size() == 1 && !endsWithSpace) {
        const std::string search = engine::Text::ToLower(pieces[0]);
        CollectModuleSuggestions(search, *modules, results);
        if (results.empty()) {
            CollectGlobalMethodSuggestions(search, *modules, results);
        }
        return results;
    }
    const std::string search = pieces.size() == 2 ? engine::Text::ToLower(pieces[1]) : std::string();
    CollectMethodSuggestions(engine::Text::ToLower(pieces[0]), search, results);
    return results;
}

void ConsoleSuggestions::CollectModuleSuggestions(const std::string& search,
                                                  const std::vector<Ref<Console::SubModuleBase>>& modules,
                                                  std::vector<SuggestionItem>& results) {
    const auto lowerName = [](const Ref<Console::SubModuleBase>& module) {
        return engine::Text::ToLower(module->GetName());
    };
    std::set<const Console::SubModuleBase*> seen;
    for (const Ref<Console::SubModuleBase>* module : RankByName(modules, search, lowerName)) {
        if (!seen.insert(module->Get()).second) {
            continue;
        }
        const std::string name = (*module)->GetName();
        results.push_back({name, name + " "});
    }
}

void ConsoleSuggestions::CollectGlobalMethodSuggestions(const std::string& search,
                                                        const std::vector<Ref<Console::SubModuleBase>>& modules,
                                                        std::vector<SuggestionItem>& results) {
    std::vector<MethodCandidate> candidates;
    for (const Ref<Console::SubModuleBase>& module : modules) {
        const std::string moduleName = module->GetName();
        const std::string initial = moduleName.substr(0, 1);
        for (const Console::Method& method : Console::GetModuleMethods(*module)) {
            const std::string methodName = engine::Text::ToLower(method.Name);
            MethodCandidate candidate;
            candidate.Key = moduleName + " " + methodName;
            candidate.MethodName = methodName;
            candidate.Item.Display = initial + " " + FormatMethodDisplay(method);
            candidate.Item.Completion = moduleName + " " + methodName + " ";
            candidates.push_back(std::move(candidate));
        }
    }
    const auto nameOf = [](const MethodCandidate& candidate) { return candidate.MethodName; };
    std::set<std::string> seen;
    for (const MethodCandidate* candidate : RankByName(candidates, search, nameOf)) {
        if (seen.insert(candidate->Key).second) {
            results.push_back(candidate->Item);
        }
    }
}

void ConsoleSuggestions::CollectMethodSuggestions(const std::string& moduleName, const std::string& search,
                                                  std::vector<SuggestionItem>& results) {
    const Console::SubModuleBase* module = Console::GetModule(moduleName);
    if (module == nullptr) {
        return;
    }
    const std::vector<Console::Method> methods = Console::GetModuleMethods(*module);
    const auto nameOf = [](const Console::Method& method) { return engine::Text::ToLower(method.Name); };
    std::set<std::string> seen;
    for (const Console::Method* method : RankByName(methods, search, nameOf)) {
        const std::string name = nameOf(*method);
        if (seen.insert(name).second) {
            results.push_back({FormatMethodDisplay(*method), moduleName + " " + name + " "});
        }
    }
}

std::string ConsoleSuggestions::FormatMethodDisplay(const Console::Method& method) {
    std::string display = method.Name;
    for (const Console::Parameter& parameter : method.Parameters) {
        const std::string shortName = GetTypeShortName(parameter);
        if (parameter.IsOptional) {
            display += " <color=#7a7>[" + shortName + ":" + parameter.Name + "]</color>";
        } else {
            display += " <color=#aaa><" + shortName + ":" + parameter.Name + "></color>";
        }
    }
    if (!method.Help.empty()) {
        display += "  <color=#666>// " + method.Help + "</color>";
    }
    return display;
}

std::string ConsoleSuggestions::GetTypeShortName(const Console::Parameter& parameter) {
    switch (parameter.Kind) {
    case Console::ParameterKind::Bool:
        return "b";
    case Console::ParameterKind::Int32:
        return "i";
    case Console::ParameterKind::Int64:
        return "l";
    case Console::ParameterKind::Float:
        return "f";
    case Console::ParameterKind::Text:
        return "s";
    case Console::ParameterKind::Enumeration:
        return "e";
    case Console::ParameterKind::Other:
        break;
    }
    return parameter.TypeName;
}

void ConsoleSuggestions::KeyboardOffset::Init(Handle<engine::RectTransform> input) {
    Panel = GetSceneObject().GetComponent<engine::RectTransform>();
    Input = input;
    Canvas = GetSceneObject().GetComponentInParent<engine::Canvas>();
}

float ConsoleSuggestions::KeyboardOffset::GetKeyboardHeight() {
    // The desktop has no on-screen keyboard; a touch platform reads its visible display frame here.
    return 0.0f;
}

void ConsoleSuggestions::KeyboardOffset::EachLateFrame() {
    if (!Canvas || !Panel || !Input) {
        return;
    }
    const float offset = Offset();
    const Vector2 position = Panel->AnchoredPosition();
    const float tolerance = std::max(std::abs(position.Y) * 1e-6f, std::numeric_limits<float>::min() * 8.0f);
    if (std::abs(position.Y - offset) > tolerance) {
        Panel->SetAnchoredPosition({position.X, offset});
    }
}

float ConsoleSuggestions::KeyboardOffset::Offset() {
    const float keyboard = GetKeyboardHeight();
    if (keyboard <= 0.0f) {
        return 0.0f;
    }
    Corners = Input->WorldCorners();
    const Handle<engine::Camera> camera = engine::CanvasSpace::CameraOf(*Input);
    const float bottom = engine::CanvasSpace::WorldToScreen(Corners[0], camera).Y;
    const float top = engine::CanvasSpace::WorldToScreen(Corners[1], camera).Y;
    const float offset = keyboard + (top - bottom) * 0.5f - bottom;
    if (offset <= 0.0f) {
        return 0.0f;
    }
    return offset / Canvas->ScaleFactor();
}

}
