/*
 * Reads and writes saved data through a Reader in Save mode, throwing the collected faults only at
 * the end.
 */
#include "engine/reflect/Serializer.h"

#include "engine/reflect/Reader.h"

namespace engine::Serializer {

void Read(void* value, const Codec& codec, const Json& json) {
    Reader reader(Reader::Mode::Save, "saved data");
    reader.ReadValue("", value, codec, json);
    reader.ThrowFaults();
}

Json WriteObject(const Object& object) {
    Json json = Json::MakeObject();
    Codec::WriteRecord(json, RecordOf(object), TypeInfo::Of(object));
    return json;
}

void ReadObject(Object& object, const Json& json) {
    Reader reader(Reader::Mode::Save, "saved data");
    // The outer At also records what ReadRecord itself throws, such as a wrong kind.
    reader.At("", [&] { reader.ReadRecord(RecordOf(object), TypeInfo::Of(object), json); });
    reader.ThrowFaults();
}

}
