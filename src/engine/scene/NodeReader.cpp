/*
 * Resolves the references of components in a template or scene to parts of nearby nodes. Names
 * written in the content go through FindSceneItem and FindPart, which search outwards from the
 * current node. BindByName fills non-owning references that are still empty, using the field's own
 * name. SetNode has to come before a lookup, since the search starts at that node.
 */
#include "engine/scene/NodeReader.h"

namespace engine {
namespace {

/// A node's own transform or object would fit any such field, and so hide that nothing was bound.
bool MayBindToOwnNode(const TypeInfo& type, const Component& component) {
    return !type.Accepts(component.GetTransform()) && !type.Accepts(component.GetSceneObject());
}

}

// The text before the first colon is a path and the text after it a type: "Arm/Hand:Collider"
// looks for a Collider at "Arm/Hand", and ":Collider" for the nearest one upwards. Without a colon
// the field's type is searched for, and the base reader gets its turn when no node fits.
Object* NodeReader::FindSceneItem(const TypeInfo& type, const std::string& name) const {
    const size_t colon = name.find(':');
    if (colon == std::string::npos) {
        Object* part = name.empty() ? nullptr : FindPart(type, name);
        return part ? part : ContentReader::FindSceneItem(type, name);
    }

    const std::string path = name.substr(0, colon);
    const TypeInfo* named = TypeInfo::Find(name.substr(colon + 1));
    if (!named) {
        Throw("Unknown type \"" + name.substr(colon + 1) + "\"");
    }
    Object* part = FindPart(*named, path);
    if (!part) {
        Throw("There is no " + named->Name() + (path.empty() ? " on this node or above it" : " on \"" + path + "\""));
    }
    if (!type.Accepts(*part)) {
        Throw(named->Name() + " is not a " + type.Name());
    }
    return part;
}

void NodeReader::BindByName(Component& component) {
    TypeInfo::Of(component).ForEachField(RecordOf(component), [&](const FieldInfo& field, void* value) {
        const Codec::Reference* reference = field.Type->AsReference();
        // A reference that the content has already set is left alone.
        if (!reference || reference->Owns || reference->Get(value)) {
            return;
        }
        const TypeInfo& type = reference->Target();
        const Handle<Transform> namesake = component.GetTransform().FindDescendant(field.Name);
        Object* part = namesake ? PartOfType(namesake->GetSceneObject(), type) : nullptr;
        if (!part && !field.IsOptional && MayBindToOwnNode(type, component)) {
            part = PartOfType(component.GetSceneObject(), type);
        }
        reference->Set(value, part);
    });
}

Transform* NodeReader::FindBelow(const Transform& top, std::string_view path) {
    if (const Handle<Transform> exact = top.Find(path)) {
        return exact.Get();
    }
    // Only the first name may lie deeper. For "Arm/Hand", "Arm" is sought at any depth and "Hand"
    // directly from there; a path without a slash is that first name alone.
    const size_t slash = path.find('/');
    const Handle<Transform> first = top.FindDescendant(path.substr(0, slash));
    return first && slash != path.npos ? first->Find(path.substr(slash + 1)).Get() : first.Get();
}

/// An empty path asks for the nearest node upwards that has such a part.
Object* NodeReader::FindPart(const TypeInfo& type, std::string_view path) const {
    if (path == ".") {
        return PartOfType(*_node, type);
    }
    // Each round widens the search by one ancestor, so the nearest match wins. A node with the
    // right name but without the part does not end the search.
    for (Handle<Transform> top = _node->GetTransform(); top; top = top->Parent()) {
        const Transform* below = path.empty() ? nullptr : FindBelow(*top, path);
        if (Object* part = below ? PartOfType(below->GetSceneObject(), type) : nullptr) {
            return part;
        }
        const bool isNamed = path.empty() || top->GetSceneObject().Name() == path;
        if (Object* part = isNamed ? PartOfType(top->GetSceneObject(), type) : nullptr) {
            return part;
        }
    }
    return nullptr;
}

}
