#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <string>

namespace engine {

class Label;
class Slider;

}

namespace game {

/// Asks the player's age once, with links to the terms and the privacy policy.
class AgeGateUI final : public Component {
public:
    Handle<engine::Label> AgeText;
    Handle<engine::Slider> Slider;
    std::string TermsUrl;
    std::string PrivacyUrl;
    std::function<void(int)> OnCompleted;

    void Init(std::function<void(int)> onCompleted);
    void OnValueChanged(float value);
    void OnOk();
    void Terms();
    void Privacy();

private:
    void WhenStarted() override;
    int ChosenAge() const;
};

}
