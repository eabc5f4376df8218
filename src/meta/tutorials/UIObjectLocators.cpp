#include "meta/tutorials/UIObjectLocators.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Scenes.h"
#include "meta/tutorials/LocatorSearch.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(UIObjectLocators::DirectSceneObject, UIObjectLocators::ISceneObjectLocator) {
    FIELD(Go).Optional();
}
DESCRIBE(UIObjectLocators::SceneObjectByPathLocator, UIObjectLocators::ISceneObjectLocator) {
    FIELD(Path);
    type.Shorthand("Path");
}
DESCRIBE(UIObjectLocators::SceneObjectByPathAndCountLocator, UIObjectLocators::SceneObjectByPathLocator) {
    FIELD(Count);
    FIELD(IncludeHidden);
}
DESCRIBE(UIObjectLocators::SceneObjectByTagLocator, UIObjectLocators::ISceneObjectLocator) {
    FIELD(Tag);
}
DESCRIBE(UIObjectLocators::SceneObjectByTagAndCountLocator, UIObjectLocators::SceneObjectByTagLocator) {
    FIELD(Count);
}
DESCRIBE(UIObjectLocators::SceneObjectByTagAndSiblingIndexLocator, UIObjectLocators::SceneObjectByTagLocator) {
    FIELD(SiblingIndex);
}
DESCRIBE(UIObjectLocators::SceneObjectByPathRootMatchLocator, UIObjectLocators::ISceneObjectLocator) {
    FIELD(StartWith);
    FIELD(ChildName);
}
DESCRIBE(UIObjectLocators::UIButtonLocator, UIObjectLocators::IHighlightActionObjectLocator) {}
DESCRIBE(UIObjectLocators::InstanceUIButtonLocator, UIObjectLocators::UIButtonLocator) {
    FIELD(Button).Optional();
}
DESCRIBE(UIObjectLocators::SceneUIButtonLocator, UIObjectLocators::UIButtonLocator) {
    FIELD(SceneObjectLocator);
    FIELD(ButtonName);
}

namespace UIObjectLocators {
namespace {

Handle<SceneObject> EngineFind(std::string_view path) {
    return Scenes::FindObject(path);
}

}

Handle<SceneObject> SceneObjectByPathLocator::Locate(bool warnIfNotFound) const {
    return LocatorSearch::ByPath(&EngineFind, Path, warnIfNotFound);
}

Handle<SceneObject> SceneObjectByPathAndCountLocator::Locate(bool warnIfNotFound) const {
    return LocatorSearch::ByPathAndCount(&EngineFind, Path, Count, IncludeHidden, warnIfNotFound);
}

Handle<SceneObject> SceneObjectByTagLocator::Locate(bool) const {
    return LocatorSearch::ByTag(Tag);
}

Handle<SceneObject> SceneObjectByTagAndCountLocator::Locate(bool warnIfNotFound) const {
    return LocatorSearch::ByTagAndCount(Tag, Count, warnIfNotFound);
}

Handle<SceneObject> SceneObjectByTagAndSiblingIndexLocator::Locate(bool warnIfNotFound) const {
    return LocatorSearch::ByTagAndSiblingIndex(Tag, SiblingIndex, warnIfNotFound);
}

Handle<SceneObject> SceneObjectByPathRootMatchLocator::Locate(bool) const {
    return LocatorSearch::ByRootMatch(StartWith, ChildName);
}

Ref<LocatedUIButton> SceneUIButtonLocator::Locate() const {
    return LocatorSearch::LocateButton(SceneObjectLocator->Locate(true), ButtonName);
}

}

}
