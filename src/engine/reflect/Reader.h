#pragma once

#include "engine/reflect/Codec.h"

namespace engine {

/// Fills described values from JSON. It keeps track of where it is, and goes on after a fault, so that one reading
/// reports them all.
class Reader {
public:
    enum class Mode {
        Content,  ///< An unknown key is a fault.
        Save,     ///< Unknown keys and unsaved fields are passed over.
    };

    using AssetLoader = Ref<Object> (*)(const TypeInfo& type, const std::string& name);

    /// The source, usually a file's name, opens each fault.
    Reader(Mode mode, std::string source);
    virtual ~Reader() = default;

    Mode GetMode() const { return _mode; }
    void SetSource(std::string source) { _source = std::move(source); }

    /// Does the work one step further in: at a key, or at an index in brackets. What it throws becomes a fault there.
    void At(std::string_view step, const std::function<void()>& work);
    void ReadValue(std::string_view step, void* value, const Codec& codec, const Json& json);
    /// Reads the members of an object, or its short form, then runs the record's AfterRead.
    void ReadRecord(void* record, const TypeInfo& type, const Json& json);
    /// The same, without the hook.
    void ReadFields(void* record, const TypeInfo& type, const Json& json);
    /// Makes an object of the type that the JSON names, or of the expected type when it names none.
    static Ref<Object> Create(const TypeInfo& expected, const Json& json);

    /// The object that a Ref names. Throws when there is none.
    Ref<Object> FindAsset(const TypeInfo& type, const std::string& name) const;
    /// The object that a Handle names. Throws when there is none.
    virtual Object* FindSceneItem(const TypeInfo& type, const std::string& name) const;
    static bool SetAssetLoader(AssetLoader loader);

    const std::vector<std::string>& Faults() const { return _faults; }
    /// Logs each fault as an error and forgets it.
    void LogFaults();
    /// Throws the faults, if there are any, as one error.
    void ThrowFaults() const;

private:
    Mode _mode;
    std::string _source;
    std::string _place;
    std::vector<std::string> _faults;
};

}
