#pragma once

#include <string>
#include <typeindex>

// The annotations that configuration fields carry for the editor's inspectors. The game itself never reads them:
// each only holds what it was given, and two of them turn a field's value into the path or folder it stands for.

namespace game {

/// The field named `CachedField` keeps the name of the asset chosen here.
struct CachedAssetNameAttribute {
    std::string CachedField;
};

/// The field named `CachedField` keeps the names of the assets of the list chosen here.
struct CachedListAssetsNamesAttribute {
    std::string CachedField;
};

/// A number of seconds, shown as a duration.
struct DurationSecondsAttribute {};

/// A drop-down of names, which may offer an empty choice.
struct NameDropdownAttribute {
    bool NoneAvailable = false;
};

/// A drop-down of the names of the assets of one type.
struct AssetNameDropdownAttribute {
    std::type_index AssetType = typeid(void);
    bool NoneAvailable = false;
};

/// A drop-down of the templates that carry a component of one type.
struct TemplateWithComponentDropdownAttribute {
    std::type_index ComponentType = typeid(void);
    bool NoneAvailable = false;
};

/// A drop-down of the property names of one type, perhaps of its simple ones only.
struct PropertyNamesOfAttribute {
    std::type_index Type = typeid(void);
    bool OnlySimpleType = false;
};

/// What is assigned here must implement the interface.
struct RequireInterfaceAttribute {
    std::type_index InterfaceType = typeid(void);
};

/// The name of a resource of one type inside a folder.
struct ResourcePathAttribute {
    std::type_index ResourceType = typeid(void);
    std::string Folder;

    /// The folder, a "/" and the value; the value alone without a folder.
    std::string FullPath(const std::string& value) const;
};

/// A resource chosen from the folder at `Path` and loaded when first needed.
struct ResourcesAssetSelectorLazyAttribute {
    std::string Path;

    /// The path without the "/" characters it ends in; empty without a path.
    std::string Folder() const;
};

/// Only scene objects, or parts of the same asset, may be assigned here.
struct SceneObjectsOrSameAssetOnlyAttribute {};

/// An integer unix time, shown as a date.
struct TimestampAttribute {};

}
