/*
 * Turns a BindingInfo into the list of transforms that a clip animates. Resolve picks one of the
 * local helpers by Type. The two types that only refer to a name first go through FollowNames,
 * which walks the named bindings held in BindingContext, and the binding found there is then
 * resolved against the same owner. A target that can't be found gives an empty list, not an error.
 */
#include "presentation/animation/BindingInfo.h"

#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "presentation/animation/BindingContext.h"
#include "presentation/animation/OutOfRange.h"

#include <regex>

namespace game {
namespace {

using Targets = std::vector<Handle<Transform>>;
using BindingType = BindingInfo::BindingType;

// Regex_match must cover the whole name, so "Icon*" takes "Icon_1" but not "MyIcon_1". An object
// below an inactive parent is dropped even if it is switched on itself.
Targets Matching(SceneObject& owner, const std::string& pattern) {
    const std::regex expression(BindingInfo::WildcardToRegex(pattern));
    Targets targets = owner.GetComponentsInChildren<Transform>();
    std::erase_if(targets, [&](const Handle<Transform>& target) {
        const SceneObject& object = target->GetSceneObject();
        return !object.IsActiveInHierarchy() || !std::regex_match(object.Name(), expression);
    });
    return targets;
}

// Looks one level deep and only at each child's own switch, so the children of an inactive parent
// still count.
Targets ActiveChildren(const SceneObject& parent) {
    Targets targets;
    for (Transform* child : parent.GetTransform().Children()) {
        if (child->GetSceneObject().IsActiveSelf()) {
            targets.push_back(child);
        }
    }
    return targets;
}

// Keeps order and duplicates but drops empty handles, so an empty owner gives no targets.
Targets TransformsOf(const std::vector<Handle<SceneObject>>& objects) {
    Targets targets;
    for (const Handle<SceneObject>& object : objects) {
        if (object) {
            targets.push_back(object->GetTransform());
        }
    }
    return targets;
}

/// Follows the names until a binding says something of its own; nothing when they lead round in a circle.
std::optional<BindingInfo> FollowNames(BindingInfo binding) {
    const Ref<Bindings> named = BindingContext::Bindings;
    const size_t longestChain = named ? named->BindingsContainer.size() : 0;
    // A chain without a circle visits each entry at most once. With two entries it needs two
    // lookups at most, so a step above the entry count proves a circle.
    for (size_t step = 0; binding.Type == BindingType::FromContext || binding.Type == BindingType::Self; ++step) {
        const std::string name = binding.Type == BindingType::Self ? BindingContext::SelfName : binding.ObjectName;
        if (step > longestChain) {
            Log::Error(Format("[Bindings] The binding {0} leads back to itself", name));
            return std::nullopt;
        }
        // An unknown name, or no bindings at all, gives the default binding of type None, which
        // ends the loop and later resolves to the owner.
        binding = named ? named->Get(name) : BindingInfo();
    }
    return binding;
}

}

DESCRIBE_ENUM(BindingInfo::BindingType, None, Direct, Name, Pattern, AllChildrenOf, ObjectList, FromContext, Self);

DESCRIBE(BindingInfo) {
    FIELD(Type);
    FIELD(Object).Optional();
    FIELD(ObjectName);
    FIELD(ObjectList);
    // Lets content write a plain string: "Panel/Icon" becomes a Name and "Icon*" a Pattern. A path
    // that really contains * or ? has to be written out with its Type.
    type.Shorthand([](const Json& value) {
        if (!value.IsText()) {
            return Json();
        }
        const bool isPattern = value.AsText().find_first_of("*?") != std::string::npos;
        return Json::MakeObject({{"Type", isPattern ? "Pattern" : "Name"}, {"ObjectName", value}});
    });
}

Targets BindingInfo::Resolve(Handle<SceneObject> owner) const {
    const Handle<SceneObject> object = Object ? Object : owner;
    switch (Type) {
    case BindingType::None:
        return TransformsOf({owner});
    case BindingType::Direct:
        return TransformsOf({object});
    case BindingType::Name: {
        // Gives one target at most, and none if the path leads nowhere.
        const Handle<Transform> found = owner ? owner->GetTransform().Find(ObjectName) : nullptr;
        return found ? Targets{found} : Targets{};
    }
    case BindingType::Pattern:
        return owner ? Matching(*owner, ObjectName) : Targets{};
    case BindingType::AllChildrenOf:
        return object ? ActiveChildren(*object) : Targets{};
    case BindingType::ObjectList:
        return TransformsOf(ObjectList);
    case BindingType::FromContext:
    case BindingType::Self: {
        // FollowNames never returns FromContext or Self, so the call below goes only one level
        // deeper.
        const std::optional<BindingInfo> named = FollowNames(*this);
        return named ? named->Resolve(owner) : Targets{};
    }
    }
    ThrowOutOfRange("Type");
}

// Escapes all that a regex would read as syntax, the backslash included, and translates only the
// two wildcards: "Coin?.*" becomes "^Coin.\..*$".
std::string BindingInfo::WildcardToRegex(std::string_view pattern) {
    constexpr std::string_view Metacharacters = R"(\^$.|+()[]{})";
    std::string expression = "^";
    for (const char letter : pattern) {
        if (letter == '*') {
            expression += ".*";
        } else if (letter == '?') {
            expression += '.';
        } else if (Metacharacters.find(letter) != std::string_view::npos) {
            expression += {'\\', letter};
        } else {
            expression += letter;
        }
    }
    return expression + "$";
}

}
