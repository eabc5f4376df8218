#pragma once

#include "engine/reflect/TypeInfo.h"

namespace game {

/// Gives a component's saved model a common type, so that the record can hold every model without knowing it.
class ProfileComponentWithData {
public:
    /// The mark of a saved model: the class `Model` nested in each component that saves anything. A model is a
    /// described type with a default constructor, registered with its record key by PROFILE_COMPONENT_WITH_MODEL.
    class IData : public virtual Object {};

    /// Implemented by every component that has a saved model.
    class IDataGetter {
    public:
        virtual ~IDataGetter() = default;
        /// The component's current model.
        virtual Ref<IData> SavedData() const = 0;
        /// Replaces the model with a new default one. The record keeps the old one until the next save.
        virtual void Reset() = 0;
    };

protected:
    ~ProfileComponentWithData() = default;
};

}
