#pragma once

#include "engine/object/Event.h"
#include "engine/reflect/Reader.h"

#include <memory>

namespace engine {

class SceneObject;

/// Reads content strictly, finds the templates that it names, and checks what was read.
class ContentReader : public Reader {
public:
    /// Files refer to each other in cycles, so a record is whole only when the outermost load ends. A scope spans one
    /// load and holds the checks back until then.
    class LoadScope {
    public:
        LoadScope();
        ~LoadScope();
        LoadScope(const LoadScope&) = delete;
        LoadScope& operator=(const LoadScope&) = delete;

        void CheckLater(Callback check);
    };

    explicit ContentReader(std::string source);

    /// Null when the file is missing. Throws when it is malformed. A file parsed before as a base is shared.
    static std::shared_ptr<const Json> ParseFile(const std::string& path);
    /// The same for a file that others are built on, which is parsed once and kept for all of them.
    static std::shared_ptr<const Json> ParseBase(const std::string& path);

    Object* FindSceneItem(const TypeInfo& type, const std::string& name) const override;

    /// Finds required references that are empty, and runs the CheckContent hooks, in the object and all that it owns.
    void Check(Object& object);
    void Check(void* value, const Codec& codec);

protected:
    /// The object itself, its transform or its first component that is of the type; null when none is.
    static Object* PartOfType(SceneObject& object, const TypeInfo& type);
};

}
