/*
 * Drives the filling of C++ records from JSON, guided by their type descriptions. ReadRecord
 * matches each key to a field and hands the value to that field's codec, which gets this reader
 * back for whatever lies inside. Each step goes through At, which keeps the current path and turns
 * exceptions into recorded faults, so the remaining fields are still read. The caller has to end
 * with LogFaults or ThrowFaults, or look at Faults, to learn of them.
 */
#include "engine/reflect/Reader.h"

#include "engine/object/Log.h"

namespace engine {
namespace {

// Shared by all readers. Constant initialisation means that a loader set by another file's static
// initialiser is not overwritten later.
constinit Reader::AssetLoader assetLoader = nullptr;

}

Reader::Reader(Mode mode, std::string source) : _mode(mode), _source(std::move(source)) {}

// Inside "Items", the step "[2]" gives "Items[2]", and "Color" then gives "Items[2].Color". The
// old length is restored after a fault too, so the next sibling starts from the right path. An
// empty step leaves the path alone.
void Reader::At(std::string_view step, const std::function<void()>& work) {
    const size_t outerLength = _place.size();
    if (!_place.empty() && !step.empty() && step[0] != '[') {
        _place += '.';
    }
    _place += step;
    try {
        work();
    } catch (const std::exception& exception) {
        _faults.push_back(_source + ": " + (_place.empty() ? "" : _place + ": ") + exception.what());
    }
    _place.resize(outerLength);
}

void Reader::ReadValue(std::string_view step, void* value, const Codec& codec, const Json& json) {
    At(step, [&] { codec.Read(value, json, *this); });
}

void Reader::ReadRecord(void* record, const TypeInfo& type, const Json& json) {
    ReadFields(record, type, json);
    // Faults in single fields are recorded, not thrown, so the hook also runs on a record that was
    // read only in part.
    if (type.Can().AfterRead) {
        type.Can().AfterRead(record);
    }
}

void Reader::ReadFields(void* record, const TypeInfo& type, const Json& json) {
    if (!json.IsObject()) {
        // A short form is expanded and read again as an object, so this recursion goes just one
        // call deep.
        const Json longForm = type.Expand(json);
        if (!longForm.IsObject()) {
            Throw("Expected an object that describes a " + type.Name());
        }
        ReadFields(record, type, longForm);
        return;
    }
    for (size_t index = 0; index < json.Size(); ++index) {
        const std::string& key = json.Keys()[index];
        const auto [field, value] = type.FindField(record, key);
        if (field && (field->IsSaved || _mode == Mode::Content)) {
            ReadValue(key, value, *field->Type, json.Items()[index]);
        } else if (_mode == Mode::Content && key != "$type") {
            // Thrown inside At so that it is recorded at this key and the loop goes on. "$type" is
            // exempt because Create reads it.
            At(key, [&] { Throw(type.Name() + " has no such field"); });
        }
    }
}

Ref<Object> Reader::Create(const TypeInfo& expected, const Json& json) {
    // Find gives null for anything but an object, so a value in short form gets the expected type.
    const Json* name = json.Find("$type");
    const TypeInfo* type = name ? TypeInfo::Find(name->AsText()) : &expected;
    if (!type) {
        Throw("Unknown type \"" + name->AsText() + "\"");
    }
    if (!type->Can().Create) {
        Throw("A " + type->Name() + " cannot be made from data: name a \"$type\" that can");
    }
    Ref<Object> object = type->Can().Create();
    // Accepts casts a real object, so the check has to wait until one has been made.
    if (!expected.Accepts(*object)) {
        Throw(type->Name() + " is not a " + expected.Name());
    }
    return object;
}

Ref<Object> Reader::FindAsset(const TypeInfo& type, const std::string& name) const {
    Ref<Object> asset = assetLoader ? assetLoader(type, name) : nullptr;
    if (!asset) {
        Throw("There is no " + type.Name() + " named \"" + name + "\"");
    }
    return asset;
}

Object* Reader::FindSceneItem(const TypeInfo& type, const std::string& name) const {
    Throw("Saved data cannot refer to the scene");
}

bool Reader::SetAssetLoader(AssetLoader loader) {
    assetLoader = loader;
    return true;
}

void Reader::LogFaults() {
    // The list is emptied before the first fault is logged.
    for (const std::string& fault : std::exchange(_faults, {})) {
        Log::Error(fault);
    }
}

void Reader::ThrowFaults() const {
    std::string message;
    for (const std::string& fault : _faults) {
        message += message.empty() ? fault : "\n" + fault;
    }
    if (!message.empty()) {
        Throw(message);
    }
}

}
