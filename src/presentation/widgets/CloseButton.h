#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Beside a Button, makes it close the nearest window around it.
class CloseButton final : public Component {
public:
    /// Whatever a close button or the back key can close.
    class IHandler : public virtual Object {
    public:
        virtual void Close() = 0;
    };

    void Close();

private:
    void WhenCreated() override;
};

}
