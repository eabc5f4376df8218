/*
 * Registers the tutorial locator kinds and their fields for reflection, and supplies the path
 * search of this family. The kinds are templates shared through Family, so the one function
 * defined here is what ties them to the scene lookup.
 */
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
// Path is listed under the parent kind, so just the added fields appear here; the tag kinds below
// follow the same pattern.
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

Handle<SceneObject> Family::FindByPath(std::string_view path) {
    // The scene is searched anew on each call, so the result follows objects that come and go.
    return Scenes::FindObject(path);
}

}

}
