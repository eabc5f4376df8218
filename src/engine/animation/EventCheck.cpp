// A clip's event that finds no receiver is silent, as figures share clips. This check catches the misspelt ones.

#include "engine/animation/AnimationClip.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Content.h"
#include "engine/assets/ContentCheck.h"
#include "engine/object/Log.h"
#include "engine/reflect/Walker.h"
#include "engine/scene/Templates.h"

#include <algorithm>

namespace engine {
namespace {

bool IsMethodOfAnyType(const std::string& name) {
    // A clip does not tell who will receive its events, so a name passes when at least one type
    // has it.
    const auto hasIt = [&](const TypeInfo* type) { return type->FindMethod(nullptr, name).first != nullptr; };
    return std::ranges::any_of(TypeInfo::All(), hasIt);
}

/// Looks at the events of all the clips that are written in one file.
class EventChecker final : public Walker {
public:
    explicit EventChecker(std::string file) : _file(std::move(file)) {}

    void VisitRecord(void* record, const TypeInfo& type) override {
        // Other records are walked through, as events may lie deeper inside them. An event ends
        // the descent, since its method name is what gets tested.
        if (&type != &TypeOf<AnimationEvent>()) {
            Walker::VisitRecord(record, type);
            return;
        }
        const std::string& method = static_cast<const AnimationEvent*>(record)->Method;
        if (!IsMethodOfAnyType(method)) {
            Log::Error(_file + ": Events: No component has a described method " + method);
        }
    }

private:
    std::string _file;
};

bool MayHaveEvents(const std::string& file) {
    // A quick search of the text spares loading files that have no such key. The quotes are part
    // of the search, so the bare word does not count, and a missing file reads as empty text.
    return Content::Read(file).value_or("").find("\"Events\"") != std::string::npos;
}

void CheckConfig(const std::string& name) {
    const std::string file = "configs/" + name + ".json";
    // An asset that cannot be loaded comes back empty and is passed over here.
    if (const Ref<Asset> asset = MayHaveEvents(file) ? Assets::Load<Asset>(name) : nullptr) {
        EventChecker(file).VisitObject(*asset);
    }
}

void CheckTemplate(const std::string& name) {
    const std::string file = "templates/" + name + ".json";
    if (const Handle<SceneObject> root = MayHaveEvents(file) ? Templates::Load(name) : nullptr) {
        EventChecker checker(file);
        // Inactive objects are included, since their clips can play once they are activated.
        for (const Handle<Component>& component : root->GetComponentsInChildren<Component>(Inactive::Include)) {
            checker.VisitObject(*component);
        }
    }
}

}

CONTENT_CHECK {
    std::ranges::for_each(Content::List("configs", ".json"), CheckConfig);
    std::ranges::for_each(Content::List("templates", ".json"), CheckTemplate);
}

}
