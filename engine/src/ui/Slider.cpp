/*
 * Lets a press or drag set a progress bar's value. follow() takes the current touch, valueAt()
 * turns its screen position into a fraction of the track, and the base class applies steps and
 * notifies. The track is the background if there is one, else the foreground.
 */
#include "engine/ui/Slider.h"

#include "engine/World.h"
#include "engine/ui/UICamera.h"
#include "engine/Describe.h"

namespace engine::ui {

void Slider::describe(TypeInfo<Slider>& t) {
    t.base<ProgressBar>();
    t.method("OnPress", &Slider::OnPress);
    t.method("OnDrag", &Slider::OnDrag);
}

float Slider::valueAt(Vec2 screen) const {
    UICamera* cam = UICamera::main(world());
    Widget* track = background_ ? background_.get() : foreground_.get();
    if (!cam || !track) return value();
    Vec3 p = cam->screenToWorld(screen);
    Rect r = track->worldRect();
    if (track == foreground_.get() && !background_) {
        // The foreground shrinks with the value: measure against its full length.
        float v = value() > 0 ? value() : 1;
        // At value 0.25 a foreground 50 high stands for a track of 200, so a touch 100 above its
        // start gives 0.5.
        if (vertical_) r.yMax = r.yMin + r.height() / v;
        else r.xMax = r.xMin + r.width() / v;
    }
    float t = vertical_ ? (p.y - r.yMin) / (r.height() > 0 ? r.height() : 1)
                        : (p.x - r.xMin) / (r.width() > 0 ? r.width() : 1);
    return clamp01(t);
}

void Slider::follow() {
    if (const TouchInfo* t = UICamera::currentTouch()) setValue(valueAt(t->position));
}

void Slider::OnPress(bool down) {
    if (down) follow();
}

void Slider::OnDrag(Vec2) { follow(); }

}  // namespace engine::ui

ENGINE_DESCRIBED(engine::ui::Slider)
