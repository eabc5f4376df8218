#pragma once

namespace game {

/// A view that a roll animation can set to any element it passes.
template <class TData>
class IRollView {
public:
    virtual ~IRollView() = default;
    virtual void SetTo(const TData& data) = 0;
};

}
