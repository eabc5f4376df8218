#pragma once

#include "engine/scene/SceneObject.h"
#include "meta/tutorials/LocatorSearch.h"

#include <string>
#include <string_view>

namespace game {

/// The kinds of locator that both families of object locators offer, written once. A family is a small record of
/// its own side: `ISceneObjectLocator`, the interface its scene-object locators share; `UIButtonLocator`, the base of
/// its button locators; and `FindByPath`, how it reads a path. Each family names the kinds under its own type names,
/// which are the names its content uses.
namespace SceneObjectLocatorKinds {

template <class TFamily>
class DirectSceneObject final : public TFamily::ISceneObjectLocator {
public:
    DirectSceneObject() = default;
    explicit DirectSceneObject(Handle<SceneObject> go) : Go(go) {}

    Handle<SceneObject> Go;

    Handle<SceneObject> Locate(bool) const override { return Go; }
};

/// The object at the end of a path, read as the family reads paths.
template <class TFamily>
class SceneObjectByPathLocator : public TFamily::ISceneObjectLocator {
public:
    SceneObjectByPathLocator() = default;
    explicit SceneObjectByPathLocator(std::string path) : Path(std::move(path)) {}

    std::string Path;

    Handle<SceneObject> Locate(bool warnIfNotFound) const override {
        return LocatorSearch::ByPath(&SceneObjectFind, Path, warnIfNotFound);
    }

    static Handle<SceneObject> SceneObjectFind(std::string_view path) { return TFamily::FindByPath(path); }
};

/// The child at Count (from 0) of the object at Path; inactive children count only with IncludeHidden.
template <class TFamily>
class SceneObjectByPathAndCountLocator final : public SceneObjectByPathLocator<TFamily> {
public:
    int32_t Count = 0;
    bool IncludeHidden = false;

    Handle<SceneObject> Locate(bool warnIfNotFound) const override {
        return LocatorSearch::ByPathAndCount(&SceneObjectByPathLocator<TFamily>::SceneObjectFind, this->Path, Count,
                                             IncludeHidden, warnIfNotFound);
    }
};

/// The first active object with the tag; never warns.
template <class TFamily>
class SceneObjectByTagLocator : public TFamily::ISceneObjectLocator {
public:
    SceneObjectByTagLocator() = default;
    explicit SceneObjectByTagLocator(std::string tag) : Tag(std::move(tag)) {}

    std::string Tag;

    Handle<SceneObject> Locate(bool) const override { return LocatorSearch::ByTag(Tag); }
};

template <class TFamily>
class SceneObjectByTagAndCountLocator final : public SceneObjectByTagLocator<TFamily> {
public:
    int32_t Count = 0;  ///< From 0.

    Handle<SceneObject> Locate(bool warnIfNotFound) const override {
        return LocatorSearch::ByTagAndCount(this->Tag, Count, warnIfNotFound);
    }
};

template <class TFamily>
class SceneObjectByTagAndSiblingIndexLocator final : public SceneObjectByTagLocator<TFamily> {
public:
    int32_t SiblingIndex = 0;

    Handle<SceneObject> Locate(bool warnIfNotFound) const override {
        return LocatorSearch::ByTagAndSiblingIndex(this->Tag, SiblingIndex, warnIfNotFound);
    }
};

/// The first root whose name begins with StartWith, or the node named ChildName inside it.
template <class TFamily>
class SceneObjectByPathRootMatchLocator final : public TFamily::ISceneObjectLocator {
public:
    std::string StartWith;
    std::string ChildName;

    Handle<SceneObject> Locate(bool) const override { return LocatorSearch::ByRootMatch(StartWith, ChildName); }
};

/// The button record given in the data.
template <class TFamily>
class InstanceUIButtonLocator final : public TFamily::UIButtonLocator {
public:
    Ref<UIObjectLocators::LocatedUIButton> Button;

    Ref<UIObjectLocators::LocatedUIButton> Locate() const override { return Button; }
};

/// The first active button at or below the child ButtonName (a name or relative path; empty: the object itself) of
/// the object that SceneObjectLocator finds.
template <class TFamily>
class SceneUIButtonLocator final : public TFamily::UIButtonLocator {
public:
    Ref<typename TFamily::ISceneObjectLocator> SceneObjectLocator;
    std::string ButtonName;

    Ref<UIObjectLocators::LocatedUIButton> Locate() const override {
        return LocatorSearch::LocateButton(SceneObjectLocator->Locate(true), ButtonName);
    }
};

}

}
