#pragma once

#include "presentation/widgets/layout/Shadow.h"

namespace game {

/// An outline of four copies that grows thinner as best fit shrinks the text.
class BestFitOutline final : public Shadow {
public:
    void ModifyVertices(std::vector<TextVertex>& vertices) override;

private:
    void WhenStarted() override;
    float BestFitFactor() const;

    Handle<Label> _text;
};

}
