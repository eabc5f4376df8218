#pragma once

namespace engine {
class Json;
}

namespace game {

/// One step of the saved record's migrations: brings a record to the step's own save version.
class ISavePatcher {
public:
    virtual ~ISavePatcher() = default;

    /// Edits the record in place.
    virtual void Patch(engine::Json& record) const = 0;
};

}
