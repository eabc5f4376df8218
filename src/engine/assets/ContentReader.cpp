/*
 * Resolves the template names that content refers to, and walks loaded objects for faults. Checks
 * that loads hand in go to one list shared by all scopes, which runs when the last open LoadScope
 * ends. The walk goes through the base Walker, with a reader step around each field, element and
 * hook so that a fault can be placed by its path.
 */
#include "engine/assets/ContentReader.h"

#include "engine/assets/ParsedFiles.h"
#include "engine/object/Log.h"
#include "engine/reflect/Walker.h"
#include "engine/scene/Templates.h"

namespace engine {
namespace {

int loadDepth = 0;
std::vector<Callback> waitingChecks;

class Checker final : public Walker {
public:
    explicit Checker(Reader& reader) : _reader(reader) {}

    // Walks the contents first and runs the CheckContent hook only when that added no faults. A
    // hook can therefore rely on the required references in its record and below it being set.
    void VisitRecord(void* record, const TypeInfo& type) override {
        const size_t faultsBefore = _reader.Faults().size();
        Walker::VisitRecord(record, type);
        if (type.Can().CheckContent && _reader.Faults().size() == faultsBefore) {
            _reader.At("", [&] { type.Can().CheckContent(record); });
        }
    }

    // The steps capture one pointer, which a function holds without allocating: a start checks many fields.
    void VisitField(const FieldInfo& field, void* value) override {
        const FieldStep step{*this, field, value};
        _reader.At(field.Name, [&step] { step.Run(); });
    }

    void VisitElement(size_t index, void* value, const Codec& codec) override {
        const ElementStep step{*this, value, codec};
        _reader.At("[" + std::to_string(index) + "]", [&step] { step.Run(); });
    }

private:
    struct FieldStep {
        Checker& Owner;
        const FieldInfo& Field;
        void* Value;

        void Run() const {
            const Codec::Reference* reference = Field.Type->AsReference();
            if (reference && !Field.IsOptional && !reference->Get(Value)) {
                Throw("A " + reference->Target().Name() + " is required here");
            }
            // The qualified call reaches the base walk. An ordinary virtual call would come back
            // to Checker::VisitField and recurse without end.
            Owner.Walker::VisitField(Field, Value);
        }
    };

    struct ElementStep {
        Checker& Owner;
        void* Value;
        const Codec& ElementCodec;

        void Run() const { ElementCodec.Walk(Value, Owner); }
    };

    Reader& _reader;
};

}

ContentReader::LoadScope::LoadScope() {
    ++loadDepth;
}

ContentReader::LoadScope::~LoadScope() {
    if (--loadDepth == 0) {
        // The list is emptied before the loop, so a check may itself load content. Its scope takes
        // the depth from 0 to 1 and back, and runs the checks it queued without touching the list
        // being iterated.
        for (const Callback& check : std::exchange(waitingChecks, {})) {
            Guard(check);
        }
    }
}

void ContentReader::LoadScope::CheckLater(Callback check) {
    waitingChecks.push_back(std::move(check));
}

ContentReader::ContentReader(std::string source) : Reader(Mode::Content, std::move(source)) {}

std::shared_ptr<const Json> ContentReader::ParseFile(const std::string& path) {
    return ParsedFiles::Get(path, ParsedFiles::Use::Once);
}

std::shared_ptr<const Json> ContentReader::ParseBase(const std::string& path) {
    return ParsedFiles::Get(path, ParsedFiles::Use::Shared);
}

// Looks at the template's root and the root's own parts. The result points into the loaded
// template, so it is not a copy for the caller to own.
Object* ContentReader::FindSceneItem(const TypeInfo& type, const std::string& name) const {
    const Handle<SceneObject> root = Templates::Load(name);
    if (!root) {
        Throw("There is no node or template \"" + name + "\" with a " + type.Name());
    }
    Object* part = PartOfType(*root, type);
    if (!part) {
        Throw("The root of the template \"" + name + "\" has no " + type.Name());
    }
    return part;
}

void ContentReader::Check(Object& object) {
    Checker(*this).VisitObject(object);
}

void ContentReader::Check(void* value, const Codec& codec) {
    Checker checker(*this);
    codec.Walk(value, checker);
}

Object* ContentReader::PartOfType(SceneObject& object, const TypeInfo& type) {
    if (type.Accepts(object)) {
        return &object;
    }
    if (type.Accepts(object.GetTransform())) {
        return &object.GetTransform();
    }
    // When several components fit, as they can for a base type, the earliest in the list wins.
    for (const Ref<Component>& component : object.Components()) {
        if (type.Accepts(*component)) {
            return component.Get();
        }
    }
    return nullptr;
}

}
