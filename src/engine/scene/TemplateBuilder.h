#pragma once

#include "engine/scene/NodeReader.h"

#include <map>
#include <memory>
#include <unordered_set>

namespace engine {

/// Turns the JSON of a template or a scene into scene objects that do not run. It makes all nodes and components
/// first and reads their fields afterwards, so that references can lead anywhere, even back into this file.
class TemplateBuilder {
public:
    /// Nothing when the file is missing. Throws when it is malformed.
    static std::optional<TemplateBuilder> FromFile(const std::string& path);
    TemplateBuilder(std::string path, Json json);
    /// Builds from a file as it was parsed for this start, which may be shared with other builders.
    TemplateBuilder(std::string path, std::shared_ptr<const Json> json);

    /// Logs the faults, and gives as much as could be built. `whenShaped` gets the root before any field is read.
    SceneObject& Build(const std::function<void(SceneObject&)>& whenShaped = {});
    /// Throws the faults instead.
    SceneObject& BuildOrThrow();
    /// Builds a scene: the root's children become the roots of the running scene.
    void BuildScene();

private:
    /// Values for a component, or for whichever component of a node has the field, waiting for the second pass.
    struct Assignment {
        Handle<SceneObject> Node;
        Handle<Component> Target;
        std::string Key;
        const Json* Value = nullptr;
        std::string File;
    };

    SceneObject& Shape();
    void ShapeNode(SceneObject& node, const Json& json);
    void ShapeFromBase(SceneObject& node, const std::string& name);
    void ShapeMember(SceneObject& node, const std::string& key, const Json& value);
    bool ShapePlacement(SceneObject& node, const std::string& key, const Json& value);
    bool ShapeComponent(SceneObject& node, const std::string& key, const Json& value);
    void AddComponents(SceneObject& node, const Json& list);
    void AddChild(SceneObject& node, const Json& json);
    void Override(SceneObject& node, const std::string& path, const Json& changes);
    void AtNode(const SceneObject& node, const std::string& key, const std::function<void()>& work);
    /// The same for a node whose place, its path, is already known: finding it again is most of a member's cost.
    void AtPlace(const std::string& place, const std::string& key, const std::function<void()>& work);

    void Fill(SceneObject& root);
    static void PlacesBelow(const SceneObject& node, const std::string& place,
                            std::map<const SceneObject*, std::string>& places);
    void Assign(const Assignment& assignment, const std::string& place);
    void Finish(SceneObject& node);
    static void Check(SceneObject& root, ContentReader& reader);
    static void CheckNode(SceneObject& node, const std::string& place, ContentReader& reader);
    bool IsAbstract() const;

    std::string _path;
    /// The file and the templates it is built on, kept while the builder lives: the assignments point into them.
    std::map<std::string, std::shared_ptr<const Json>> _files;
    std::vector<std::string> _openFiles;
    std::vector<Assignment> _assignments;
    std::unordered_set<const SceneObject*> _placedNodes;
    int _nodeCount = 0;
    NodeReader _reader;
};

}
