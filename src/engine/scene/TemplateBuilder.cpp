/*
 * Turns parsed JSON into a dormant tree of scene objects in two passes joined by a list of pending
 * assignments. The shaping pass walks the JSON, with a base template before the node's own
 * members, makes nodes and components, applies names and placement at once and queues the values
 * of components. The filling pass reads the queued values in that same order, so a value from the
 * file wins over one from its base, then binds by name and runs the after-read hooks. A last check
 * walks the finished tree. The reader gathers faults by place, so one bad member does not stop the
 * others.
 */
#include "engine/scene/TemplateBuilder.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/RectTransform.h"

namespace engine {
namespace {

/// Templates that each hold the next many times would otherwise take for ever.
constexpr int MaxNodes = 100'000;

// Works without a slash too: rfind then gives npos, and adding 1 wraps to 0, so nothing is cut.
// "templates/UI/Kit/Popup.json" gives "Popup", and so does "UI/Kit/Popup".
std::string LastNameOf(std::string_view path) {
    path.remove_prefix(path.rfind('/') + 1);
    return std::string(path.substr(0, path.rfind(".json")));
}

// A JSON object has items as well, so without this test its values would pass for those of a list.
const std::vector<Json>& ItemsOfList(const Json& json) {
    if (!json.IsArray()) {
        Throw("Expected a list");
    }
    return json.Items();
}

Transform& RequireBelow(SceneObject& node, const std::string& path) {
    Transform* found = NodeReader::FindBelow(node.GetTransform(), path);
    if (!found) {
        Throw("There is no node \"" + path + "\"");
    }
    return *found;
}

/// One of exactly that type if there is one, else the first that derives from it.
Component* FindComponent(const SceneObject& node, const TypeInfo& type) {
    Component* derived = nullptr;
    for (const Ref<Component>& component : node.Components()) {
        if (&TypeInfo::Of(*component) == &type) {
            return component.Get();
        }
        if (!derived && type.Accepts(*component)) {
            derived = component.Get();
        }
    }
    return derived;
}

// Looks at all components even after a match, so that a field name shared by two of them is a
// fault and not a silent choice of the first.
Component& OwnerOfField(const SceneObject& node, const std::string& name) {
    Component* owner = nullptr;
    for (const Ref<Component>& component : node.Components()) {
        if (!TypeInfo::Of(*component).FindField(RecordOf(*component), name).first) {
            continue;
        }
        if (owner) {
            Throw("Both " + TypeInfo::Of(*owner).Name() + " and " + TypeInfo::Of(*component).Name() +
                  " have this field");
        }
        owner = component.Get();
    }
    if (!owner) {
        Throw("This is neither a component's type nor a field of one of the node's components");
    }
    return *owner;
}

/// Reads over a vector, so that two numbers leave Z as it is.
Vector3 ReadOver(Vector3 vector, const Json& json) {
    Assets::Read(vector, json);
    return vector;
}

}

std::optional<TemplateBuilder> TemplateBuilder::FromFile(const std::string& path) {
    std::shared_ptr<const Json> json = ContentReader::ParseFile(path);
    if (!json) {
        return std::nullopt;
    }
    return TemplateBuilder(path, std::move(json));
}

TemplateBuilder::TemplateBuilder(std::string path, Json json)
    : TemplateBuilder(std::move(path), std::make_shared<const Json>(std::move(json))) {}

// The reader is made from the member and not from the parameter, which has been moved from by
// then; this needs _path to be declared before _reader.
TemplateBuilder::TemplateBuilder(std::string path, std::shared_ptr<const Json> json)
    : _path(std::move(path)), _reader(_path) {
    _files[_path] = std::move(json);
}

// `whenShaped` runs between the passes, when the nodes exist but their queued fields are still
// unread. Whoever registers the root there lets references met while filling find it.
SceneObject& TemplateBuilder::Build(const std::function<void(SceneObject&)>& whenShaped) {
    ContentReader::LoadScope scope;
    SceneObject& root = Shape();
    if (whenShaped) {
        whenShaped(root);
    }
    Fill(root);
    // BuildScene destroys the top node once its children are out, and components on it would go
    // with it.
    if (_path.starts_with("scenes/") && !root.Components().empty()) {
        _reader.At("", [] { Throw("Only the children of a scene run: give its components to one of them"); });
    }
    if (_reader.Faults().empty() && !IsAbstract()) {
        // The check can run after this builder is gone, so it holds a handle and a copy of the
        // path and makes a reader of its own.
        scope.CheckLater([root = Handle(root), path = _path] {
            ContentReader reader(path);
            Check(*root, reader);
            reader.LogFaults();
        });
    }
    _reader.LogFaults();
    return root;
}

// Fills even when shaping had faults, so that those of both passes are thrown together. The first
// ThrowFaults keeps the check away from a tree that is already known to be faulty.
SceneObject& TemplateBuilder::BuildOrThrow() {
    SceneObject& root = Shape();
    Fill(root);
    _reader.ThrowFaults();
    if (!IsAbstract()) {
        Check(root, _reader);
    }
    _reader.ThrowFaults();
    return root;
}

void TemplateBuilder::BuildScene() {
    SceneObject& top = Build();
    std::vector<SceneObject*> roots;
    // SetParent takes the child out of the list, so index 0 is the next one each time and the
    // roots keep the order of the file.
    while (top.GetTransform().ChildCount() > 0) {
        SceneObject& root = top.GetTransform().Child(0).GetSceneObject();
        // AddChild cleared this flag because the top node was dormant for all. It must be back
        // before the child leaves, as SetParent refreshes the activity and the child is to wait
        // for Wake.
        root._dormant = true;
        // The numbers in the file stay as they are: a child at Position 5 becomes a root at 5,
        // wherever the top node was.
        root.GetTransform().SetParent(nullptr, Keep::LocalPlacement);
        roots.push_back(&root);
    }
    DestroyImmediate(top);
    // All roots wake in one call, after the last is detached and the top node is gone.
    Lifecycle::Wake(roots);
}

SceneObject& TemplateBuilder::Shape() {
    SceneObject& root = SceneObject::CreateDormant(LastNameOf(_path), nullptr, false);
    root._templateRoot = true;
    // A stack of the files being shaped. Its back is the file that new assignments are noted
    // under, and the whole of it reveals a template that includes itself.
    _openFiles = {_path};
    _reader.At("", [&] { ShapeNode(root, *_files.at(_path)); });
    return root;
}

// Serves a new node, a base template laid onto the same node, and an override of a node that
// exists already. Each call writes over what earlier ones left, which is why the base goes first.
void TemplateBuilder::ShapeNode(SceneObject& node, const Json& json) {
    if (!json.IsObject()) {
        Throw("Expected an object that describes a node");
    }
    if (const Json* base = json.Find("Template")) {
        // The base may carry a "Name" of its own. The node keeps the one it had before, and a
        // "Name" in this JSON still applies in the loop below.
        const std::string ownName = node.Name();
        std::optional<std::string> name;
        AtNode(node, "Template", [&] { name = base->AsText(); });
        if (name) {
            ShapeFromBase(node, *name);
        }
        node.SetName(ownName);
    }
    // The children come last, as they take over the layer and the kind of transform; the overrides before them, so
    // that they cannot hit a new child of the same name.
    // Only a name changes the node's place while its members are read.
    std::string place = node.Path();
    for (size_t index = 0; index < json.Size(); ++index) {
        const std::string& key = json.Keys()[index];
        AtPlace(place, key, [&] { ShapeMember(node, key, json.Items()[index]); });
        if (key == "Name") {
            place = node.Path();
        }
    }
    const Json& overrides = json["Overrides"];
    for (size_t index = 0; index < overrides.Keys().size(); ++index) {
        Override(node, overrides.Keys()[index], overrides.Items()[index]);
    }
    for (const Json& child : json["Children"].Items()) {
        AddChild(node, child);
    }
}

void TemplateBuilder::ShapeFromBase(SceneObject& node, const std::string& name) {
    const std::string path = "templates/" + name + ".json";
    const Json* base = nullptr;
    AtNode(node, "Template", [&] {
        // Only files still open count: A on B on A is refused, while two children that both use B
        // are fine, as B is closed after each.
        if (std::ranges::count(_openFiles, path) > 0) {
            Throw("The template \"" + name + "\" includes itself");
        }
        if (!_files.contains(path)) {
            std::shared_ptr<const Json> json = ContentReader::ParseBase(path);
            if (!json) {
                Throw("There is no template \"" + name + "\"");
            }
            _files[path] = std::move(json);
        }
        base = _files.at(path).get();
    });
    if (base) {
        _openFiles.push_back(path);
        // Faults inside the base are reported under the base's file, until the source goes back to
        // the file that included it.
        _reader.SetSource(path);
        _reader.At("", [&] { ShapeNode(node, *base); });
        _openFiles.pop_back();
        _reader.SetSource(_openFiles.back());
    }
}

// Tries a key as a fixed member, then as placement, then as a component type. What is left must be
// a field of some component and is queued without a target, since the component that has it may
// not be there yet.
void TemplateBuilder::ShapeMember(SceneObject& node, const std::string& key, const Json& value) {
    constexpr std::string_view HandledElsewhere[] = {"Template", "Parent", "Index", "Abstract"};
    if (key == "Name") {
        node.SetName(value.AsText());
    } else if (key == "Active") {
        node.SetActive(value.AsBool());
    } else if (key == "Tag") {
        node.SetTag(value.AsText());
    } else if (key == "Layer") {
        node.SetLayer(Layers::Read(value));
    } else if (key == "Components") {
        AddComponents(node, value);
    } else if (key == "Children") {
        // Only the kind of value is tested here, so that the fault gets this key as its place;
        // ShapeNode makes the children later.
        ItemsOfList(value);
    } else if (key == "Overrides") {
        if (!value.IsObject()) {
            Throw("Expected an object");
        }
    } else if (std::ranges::count(HandledElsewhere, key) == 0 && !ShapePlacement(node, key, value) &&
               !ShapeComponent(node, key, value)) {
        _assignments.push_back({node, nullptr, key, &value, _openFiles.back()});
    }
}

bool TemplateBuilder::ShapePlacement(SceneObject& node, const std::string& key, const Json& value) {
    Transform& transform = node.GetTransform();
    if (key == "Position") {
        // Starts from the present position, so two numbers keep the Z that a base template gave.
        transform.SetLocalPosition(ReadOver(transform.LocalPosition(), value));
        _placedNodes.insert(&node);
    } else if (key == "Rotation") {
        // A single number turns around Z: 90 means (0, 0, 90). A list is read over zeros, so an
        // angle it leaves out does not come from the base.
        transform.SetLocalEulerAngles(value.IsNumber() ? Vector3(0.0f, 0.0f, value.AsFloat()) : ReadOver({}, value));
    } else if (key == "Scale") {
        transform.SetLocalScale(ReadOver(Vector3::One, value));
    } else if (key == "Rect") {
        RectTransform& rect = node.UseRectTransform();
        RectTransform::Placement placement = rect.GetPlacement();
        placement.ReadJson(value);
        rect.SetPlacement(placement);
        // Tells Finish that this node has a placement and must not be stretched over its parent.
        _placedNodes.insert(&node);
    } else {
        return false;
    }
    return true;
}

// Changes the component that a base template brought, if there is one, and makes one only when it
// is absent. Gives false when the key names no component, so that the caller can try it as a
// field.
bool TemplateBuilder::ShapeComponent(SceneObject& node, const std::string& key, const Json& value) {
    const TypeInfo* type = TypeInfo::Find(key);
    Ref<Component> component = type ? FindComponent(node, *type) : nullptr;
    if (type && !component && type->Can().Create) {
        component = Cast<Component>(type->Can().Create());
        if (component) {
            node.Attach(*component);
        }
    }
    if (!component) {
        return false;
    }
    // Null takes an inherited component away. Values queued for it earlier are passed over by
    // Assign, as their target is then gone.
    if (value.IsNull()) {
        DestroyImmediate(component);
    } else {
        _assignments.push_back({node, component, key, &value, _openFiles.back()});
    }
    return true;
}

// Adds a component for each entry, even beside one of the same type, where a type used as a key
// would change the existing one. A throw ends the whole list, so the entries after a bad one are
// not added.
void TemplateBuilder::AddComponents(SceneObject& node, const Json& list) {
    for (const Json& values : ItemsOfList(list)) {
        const std::string& typeName = values["$type"].AsText();
        const Ref<Component> component = Cast<Component>(Reader::Create(TypeOf<Component>(), values));
        node.Attach(*component);
        _assignments.push_back({node, component, typeName, &values, _openFiles.back()});
    }
}

void TemplateBuilder::AddChild(SceneObject& node, const Json& json) {
    SceneObject* child = nullptr;
    AtNode(node, "Children", [&] {
        // Counts over the whole build, base templates included, which also bounds templates that
        // multiply each other.
        if (++_nodeCount > MaxNodes) {
            Throw("The template has too many nodes");
        }
        const Json& base = json["Template"];
        const Json& name = json["Name"];
        Transform& parent = json.Find("Parent") ? RequireBelow(node, json["Parent"].AsText()) : node.GetTransform();
        // Without an "Index" the value lies past any possible place, and SetSiblingIndex clamps it
        // to the last.
        const int64_t index = json.Find("Index") ? json["Index"].AsInteger() : MaxNodes;

        std::string childName = name.IsNull() ? LastNameOf(base.IsNull() ? "Node" : base.AsText()) : name.AsText();
        child = &SceneObject::CreateDormant(std::move(childName), &parent, Is<RectTransform>(parent));
        // The dormant root holds the whole tree still, so a child needs no flag of its own.
        child->_dormant = false;
        // Set before the child's own members are read, so that its "Layer" can replace it.
        child->_layer = parent.GetSceneObject().Layer();
        child->GetTransform().SetSiblingIndex(static_cast<int>(index));
    });
    if (child) {
        _reader.At("", [&] { ShapeNode(*child, json); });
    }
}

// Null removes the node. Otherwise the changes are read like a node's own JSON, so they may
// themselves hold components, children and further overrides.
void TemplateBuilder::Override(SceneObject& node, const std::string& path, const Json& changes) {
    SceneObject* target = nullptr;
    AtNode(node, "Overrides", [&] { target = &RequireBelow(node, path).GetSceneObject(); });
    if (target && changes.IsNull()) {
        DestroyImmediate(target);
    } else if (target) {
        _reader.At("", [&] { ShapeNode(*target, changes); });
    }
}

void TemplateBuilder::AtNode(const SceneObject& node, const std::string& key, const std::function<void()>& work) {
    AtPlace(node.Path(), key, work);
}

void TemplateBuilder::AtPlace(const std::string& place, const std::string& key, const std::function<void()>& work) {
    _reader.At(place + "." + key, work);
}

void TemplateBuilder::Fill(SceneObject& root) {
    // Reading fields renames no node, so each node's place is the same for all of its assignments.
    std::map<const SceneObject*, std::string> places;
    PlacesBelow(root, root.Path(), places);
    for (const Assignment& assignment : _assignments) {
        // The handle is empty when an override removed the node after its values were queued.
        if (assignment.Node) {
            _reader.SetSource(assignment.File);
            _reader.SetNode(*assignment.Node);
            const auto place = places.find(assignment.Node.Get());
            // A node that was not below the root when the places were gathered has its path worked
            // out here.
            Assign(assignment, place != places.end() ? place->second : assignment.Node->Path());
        }
    }
    _reader.SetSource(_path);
    Finish(root);
}

void TemplateBuilder::PlacesBelow(const SceneObject& node, const std::string& place,
                                  std::map<const SceneObject*, std::string>& places) {
    for (const Transform* child : node.GetTransform().Children()) {
        const SceneObject& childNode = child->GetSceneObject();
        PlacesBelow(childNode, place + "/" + childNode.Name(), places);
    }
    places[&node] = place;
}

// A live target gets all the values. A target that was never set means that the key is a field,
// whose owner is looked up now that all components are there. A target that was set but has since
// been destroyed matches neither case and is skipped.
void TemplateBuilder::Assign(const Assignment& assignment, const std::string& place) {
    AtPlace(place, assignment.Key, [&] {
        if (Component* component = assignment.Target.Get()) {
            _reader.ReadFields(RecordOf(*component), TypeInfo::Of(*component), *assignment.Value);
        } else if (assignment.Target.Identity() == ObjectId{}) {
            Component& owner = OwnerOfField(*assignment.Node, assignment.Key);
            const auto [field, value] = TypeInfo::Of(owner).FindField(RecordOf(owner), assignment.Key);
            field->Type->Read(value, *assignment.Value, _reader);
        }
    });
}

void TemplateBuilder::Finish(SceneObject& node) {
    // A rect that got neither "Rect" nor "Position" fills its parent: anchors from 0 to 1 with no
    // extra size.
    if (RectTransform* rect = Cast<RectTransform>(&node.GetTransform()); rect && !_placedNodes.contains(&node)) {
        rect->SetPlacement({.AnchorMin = Vector2::Zero, .AnchorMax = Vector2::One, .SizeDelta = Vector2::Zero});
    }
    for (const Ref<Component>& component : node.Components()) {
        // Binding comes before the hook, so that AfterRead finds the bound fields in place.
        NodeReader::BindByName(*component);
        const TypeInfo& type = TypeInfo::Of(*component);
        if (type.Can().AfterRead) {
            AtNode(node, type.Name(), [&] { type.Can().AfterRead(RecordOf(*component)); });
        }
    }
    for (int index = 0; index < node.GetTransform().ChildCount(); ++index) {
        Finish(node.GetTransform().Child(index).GetSceneObject());
    }
}

void TemplateBuilder::Check(SceneObject& root, ContentReader& reader) {
    CheckNode(root, root.Path(), reader);
}

// Goes through copies made of handles, so that a component or child destroyed during a check is
// skipped instead of being left dangling in the loop.
void TemplateBuilder::CheckNode(SceneObject& node, const std::string& place, ContentReader& reader) {
    std::vector<Handle<Component>> components = {node.GetTransform()};
    components.insert(components.end(), node.Components().begin(), node.Components().end());
    for (const Handle<Component>& component : components) {
        if (component) {
            reader.At(place + "." + TypeInfo::Of(*component).Name(), [&] { reader.Check(*component); });
        }
    }
    const std::vector<Handle<Transform>> children(node.GetTransform().Children().begin(),
                                                  node.GetTransform().Children().end());
    for (const Handle<Transform>& child : children) {
        if (child) {
            SceneObject& childNode = child->GetSceneObject();
            CheckNode(childNode, place + "/" + childNode.Name(), reader);
        }
    }
}

// Asks only the file itself: a template built on an abstract one is not abstract for that reason.
bool TemplateBuilder::IsAbstract() const {
    return (*_files.at(_path))["Abstract"] == Json(true);
}

}
