/*
 * Reads and writes a node's properties for scripts. A few short names are answered directly, and
 * any other property is looked up by reflection as a component's type and a field in it. Writing
 * knows only "active" as a short name, so "text", "x" and "y" end in the lookup's error there.
 */
#include "app/drive/NodeProperty.h"

#include "app/drive/NodeQuery.h"
#include "engine/assets/Assets.h"
#include "engine/reflect/Reflection.h"
#include "engine/ui/Label.h"

namespace game::NodeProperty {

namespace {

struct ComponentField {
    Handle<Component> Owner;
    FieldValue Field;
};

ComponentField FindComponentField(SceneObject& node, const std::string& property) {
    // Only the first dot splits, so "Type.Field.Part" looks for "Field.Part" in the component.
    const std::size_t dot = property.find('.');
    const TypeInfo* type = TypeInfo::Find(property.substr(0, dot));
    if (!type || dot == property.npos) {
        Throw(property + " is neither a property of nodes nor a Component.Field");
    }
    std::vector<Ref<Component>> components = node.Components();
    // Goes last, so a type that accepts both another component and the transform picks the other
    // component.
    components.push_back(node.GetTransform());
    for (const Ref<Component>& component : components) {
        if (type->Accepts(*component)) {
            const FieldValue field = FindField(*component, property.substr(dot + 1));
            // The first component that fits decides; a later one is not tried for the field.
            if (!field) {
                Throw("there is no described field " + property);
            }
            return {component, field};
        }
    }
    Throw(node.Path() + " has no " + type->Name());
}

Json ReadField(const FieldValue& field) {
    const Json value = field.Type->Write(field.Address);
    const EnumInfo& enumeration = EnumInfo::Of(field.Type->CppType());
    // Enumerations read as their names, other types as written.
    return enumeration.Names().empty() ? value : enumeration.NameOf(value.AsInteger());
}

}

Json Read(SceneObject& node, const std::string& property) {
    if (property == "text") {
        const Handle<Label> label = node.GetComponentInChildren<Label>();
        return label ? NodeQuery::TextOf(label->GetSceneObject()) : "";
    }
    if (property == "active") {
        return node.IsActiveInHierarchy();
    }
    if (property == "x" || property == "y") {
        const Vector2 position = node.GetTransform().Position2D();
        return property == "x" ? position.X : position.Y;
    }
    return ReadField(FindComponentField(node, property).Field);
}

void Write(SceneObject& node, const std::string& property, const Json& value) {
    if (property == "active") {
        node.SetActive(value.AsBool());
        return;
    }
    const ComponentField found = FindComponentField(node, property);
    Assets::Read(found.Field.Address, *found.Field.Type, value);
    // The value went straight to the field's address, so the component must be told.
    found.Owner->WhenFieldsChanged();
}

Json ValueOf(const ScriptWord& word) {
    try {
        // Quoted "12" stays a text while a bare 12 becomes a number; a bare word that fails to
        // parse comes back as text.
        return word.Quoted ? Json(word.Text) : Json::Parse(word.Text);
    } catch (const std::exception&) {
        return word.Text;
    }
}

}
