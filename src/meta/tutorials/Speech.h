#pragma once

#include "engine/math/Vector3.h"
#include "engine/reflect/TypeInfo.h"

#include <string>

namespace engine {

class Sprite;

}

namespace game::TutorialActions {

/// Who speaks in a tutorial: a portrait and a name.
class ISpeechActor : public virtual Object {
public:
    virtual Ref<engine::Sprite> IconUI() const = 0;
    virtual std::string HeroName() const = 0;
    /// Reveal the text letter by letter.
    virtual bool TypeText() const = 0;
    virtual void OnStart() = 0;
    virtual void OnStop() = 0;
    virtual void OnStopType() = 0;
};

/// A speaker with its own portrait and a localised name.
class GenericSpeech final : public ISpeechActor {
public:
    Ref<engine::Sprite> Icon;
    std::string NameKey;

    Ref<engine::Sprite> IconUI() const override { return Icon; }
    std::string HeroName() const override;
    bool TypeText() const override { return false; }
    void OnStart() override {}
    void OnStop() override {}
    void OnStopType() override {}
};

/// A speaker of the cut-scenes, named by the text "TUTORIAL_HERO_" + Name; it has no portrait.
class CutSceneSpeechActor final : public ISpeechActor {
public:
    std::string Name = "Mentor";

    Ref<engine::Sprite> IconUI() const override { return nullptr; }
    std::string HeroName() const override;
    bool TypeText() const override { return false; }
    void OnStart() override {}
    void OnStop() override {}
    void OnStopType() override {}
};

/// A line that a tutorial step says: the speaker, the text key, and where the panel sits.
class Speech final : public Object {
public:
    enum class Anchors { Center = 0, Left = 1, Right = 2, UpCenter = 3 };

    Ref<ISpeechActor> Actor;  ///< None: a highlight shows no speech.
    Anchors Anchor = Anchors::Left;
    Vector2 Position;  ///< The panel's local offset under its anchor.
    std::string Message;
};

}
