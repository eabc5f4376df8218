#pragma once

#include "engine/object/Event.h"
#include "engine/reflect/TypeInfo.h"

#include <any>

namespace game {

/// A handler of the back key: a method of an object, or a plain function. Two are equal when they name the same.
class BackAction {
public:
    template <class T, class Owner>
    BackAction(T* target, void (Owner::*method)())
        : _target(target->Identity()),
          _operation(method),
          _isSame(&IsSame<decltype(method)>),
          _run([owner = Handle<Owner>(target), method] { (*owner.*method)(); }) {}

    BackAction(void (*function)());

    /// False once its object is gone.
    bool IsAlive() const;
    void Run() const;
    bool operator==(const BackAction& other) const;

private:
    template <class Operation>
    static bool IsSame(const std::any& own, const std::any& other) {
        const Operation* operation = std::any_cast<Operation>(&other);
        return operation && *operation == std::any_cast<Operation>(own);
    }

    ObjectId _target;
    std::any _operation;
    bool (*_isSame)(const std::any& own, const std::any& other);
    Callback _run;
};

}
