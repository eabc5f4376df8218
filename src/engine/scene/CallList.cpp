/*
 * Lets content name method calls as short strings and makes them later. ExpandCall turns such a
 * string into the fields of a MethodCall, CheckContent rejects a method that the target's type
 * does not describe, and Invoke makes the calls in order.
 */
#include "engine/scene/CallList.h"

#include "engine/reflect/Describe.h"
#include "engine/reflect/Reflection.h"

namespace engine {
namespace {

/// Takes "Node:Type.Method(argument)" apart.
Json ExpandCall(const Json& value) {
    const std::string& text = value.AsText();
    const size_t bracket = text.ends_with(')') ? text.find('(') : std::string::npos;
    // The search for the dot goes back from the bracket, so dots inside an argument do not count.
    const size_t dot = text.rfind('.', bracket);
    if (dot == std::string::npos) {
        Throw("Expected a call such as \"HelpUI.Close\"");
    }
    const std::string target = text.substr(0, dot);
    // Glow:SceneObject.SetActive(true) gives the target Glow:SceneObject and the method SetActive;
    // HelpUI.Close gives the target :HelpUI.
    Json call = Json::MakeObject({{"Target", target.find(':') == std::string::npos ? ":" + target : target},
                                  {"Method", text.substr(0, bracket).substr(dot + 1)}});
    // Empty brackets leave Argument unset.
    if (bracket != std::string::npos && bracket + 2 < text.size()) {
        call.Set("Argument", Json::Parse(text.substr(bracket + 1, text.size() - bracket - 2)));
    }
    return call;
}

}

DESCRIBE(MethodCall) {
    FIELD(Target);
    FIELD(Method);
    FIELD(Argument);
    type.Shorthand(ExpandCall);
}

DESCRIBE(CallList) {
    FIELD(Calls);
    type.Shorthand([](const Json& value) {
        return Json::MakeObject({{"Calls", value.IsArray() ? value : Json::MakeArray({value})}});
    });
}

void MethodCall::CheckContent() const {
    if (!HasMethod(*Target, Method)) {
        Throw(TypeInfo::Of(*Target).Name() + " has no described method " + Method);
    }
}

void CallList::Invoke() const {
    for (size_t index = 0; index < Calls.size(); ++index) {
        // Copied, and walked by index, because a called method may change Calls.
        const MethodCall call = Calls[index];
        if (call.Target) {
            CallMethod(*call.Target, call.Method, call.Argument);
        }
    }
}

}
