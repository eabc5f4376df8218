#pragma once

#include "engine/assets/ContentReader.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// Reads the components of a template or a scene, whose references may name other nodes of it.
class NodeReader final : public ContentReader {
public:
    using ContentReader::ContentReader;

    /// The node from which names are looked for.
    void SetNode(SceneObject& node) { _node = node; }
    Object* FindSceneItem(const TypeInfo& type, const std::string& name) const override;

    /// Fills the component's empty Handles from the descendants that have their names, or from its own node.
    static void BindByName(Component& component);
    /// The node at a path whose first name may lie anywhere below the top; null when there is none.
    static Transform* FindBelow(const Transform& top, std::string_view path);

private:
    Object* FindPart(const TypeInfo& type, std::string_view path) const;

    Handle<SceneObject> _node;
};

}
