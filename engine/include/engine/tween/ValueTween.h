/*
 * Holds one tween's arguments, timing and start and end values, and advances them through the tick
 * call that TweenRunner makes once a frame with both scaled and unscaled time. The object, widgets
 * and renderers it touches are held by Ref, so the tween does not own them.
 */
#pragma once
// One running value tween (see Tween.h).
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Widget.h"
#include "engine/render/Renderer.h"

namespace engine::tween {

class ValueTween : public Tickable {
public:
    ValueTween(GameObject* g, Kind kind, Args args, TweenId id);

    void tick(double dt, double unscaledDt) override;
    // Can be null: the object may be destroyed while its tween still exists.
    GameObject* object() const { return object_.get(); }
    Kind kind() const { return kind_; }
    TweenId id() const { return id_; }
    // Refers into args_, so copy the string if it must outlive the tween.
    const std::string& name() const { return args_.name; }

private:
    void begin();
    void apply(float eased, float raw, bool done);
    void applyMove(float eased);
    void faceMoving(Vec3 point);
    void applyLook(Vec3 from, Vec3 to);
    void setPosition(Vec3 p);
    Vec3 position() const;
    void setRotation(Vec3 euler);
    Vec3 rotation() const;
    // Two parameters differ by one letter: color is the Color value, colour a bool.
    void setFade(float alpha, Color color, bool colour);
    Value currentValue(float eased) const;
    void call(const Callback& c, const Value& arg);
    void end();
    Vec3 pathPoint(float t) const;

    World* world_;
    Ref<GameObject> object_;
    Kind kind_;
    Args args_;
    TweenId id_;
    int64_t startFrame_;
    double delayLeft_;
    double time_ = 1;
    double stepDelta_ = 0;
    float percentage_ = 0;
    bool reverse_ = false;
    bool started_ = false;
    Vec3 start_{}, end_{};
    Quat startRot_{};
    float startAlpha_ = 1;
    Color startColor_;
    std::vector<Vec3> controls_;
    std::vector<Ref<ui::Widget>> widgets_;
    std::vector<Ref<Renderer>> renderers_;
};

}  // namespace engine::tween
