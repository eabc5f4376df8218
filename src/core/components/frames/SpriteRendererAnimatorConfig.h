#pragma once

#include "engine/reflect/Asset.h"

namespace engine {

class Sprite;

}

namespace game {

/// One flip-book, as animators see it.
class ISpriteRendererAnimatorStateConfig : public virtual Object {
public:
    /// The name that it is played by.
    virtual const std::string& Type() const = 0;
    virtual bool Looped() const = 0;
    virtual int FramesPerSecond() const = 0;
    virtual const std::vector<Ref<Sprite>>& GetSprites() const = 0;
    /// Seconds.
    virtual float Length() const = 0;
};

/// A set of flip-books, as animators see it.
class ISpriteRendererAnimatorConfig : public virtual Object {
public:
    virtual std::vector<Ref<ISpriteRendererAnimatorStateConfig>> States() const = 0;
};

/// A named flip-book.
class SpriteRendererAnimatorStateConfig final : public ISpriteRendererAnimatorStateConfig {
public:
    SpriteRendererAnimatorStateConfig() = default;
    explicit SpriteRendererAnimatorStateConfig(std::string type) : _type(std::move(type)) {}

    const std::string& Type() const override { return _type; }
    bool Looped() const override { return _looped; }
    int FramesPerSecond() const override { return _framesPerSecond; }
    const std::vector<Ref<Sprite>>& GetSprites() const override { return _sprites; }
    void SetSprites(std::vector<Ref<Sprite>> sprites) { _sprites = std::move(sprites); }
    float Length() const override;

private:
    DESCRIBED;

    std::string _type;
    bool _looped = true;
    int _framesPerSecond = 15;
    std::vector<Ref<Sprite>> _sprites;
    std::vector<Ref<Sprite>> _sequence;  ///< Stored with the state and never played.
};

/// The flip-books that a FrameAnimator chooses from.
class SpriteRendererAnimatorConfig final : public Asset, public ISpriteRendererAnimatorConfig {
public:
    std::vector<Ref<ISpriteRendererAnimatorStateConfig>> States() const override;

private:
    DESCRIBED;

    std::vector<Ref<SpriteRendererAnimatorStateConfig>> _states;
};

}
