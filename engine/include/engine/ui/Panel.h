#pragma once
// A panel collects the widgets below it into one draw list ordered by depth. It has its own
// alpha (multiplying down) and depth (panels draw in depth order), and may clip its widgets to
// a region with soft edges. Scroll views move a panel and its clip offset together.
#include "engine/Component.h"
#include "engine/ui/Widget.h"

#include <vector>

namespace engine::ui {

enum class Clipping { None, SoftClip };

class Panel : public Behaviour {
public:
    static void describe(TypeInfo<Panel>& t);

    float alpha() const { return alpha_; }
    void setAlpha(float a) { alpha_ = a; }
    float finalAlpha() const;
    int depth() const { return depth_; }
    void setDepth(int d);

    Clipping clipping() const { return clipping_; }
    void setClipping(Clipping c) { clipping_ = c; }
    // Centre (x, y) and size (z, w) of the clip region in the panel's local units.
    Vec4 clipRegion() const { return clipRegion_; }
    void setClipRegion(Vec4 r) { clipRegion_ = r; }
    Vec2 clipSoftness() const { return clipSoftness_; }
    void setClipSoftness(Vec2 s) { clipSoftness_ = s; }
    Vec2 clipOffset() const { return clipOffset_; }
    void setClipOffset(Vec2 o) { clipOffset_ = o; }
    // The clip region in world space (the panel's transform and clip offset applied).
    Rect worldClipRect() const;
    // Whether a world point lies in the visible part of the panel (always, without clipping).
    bool containsWorldPoint(Vec2 p) const;
    // Share of full visibility at a world point: 1 inside the soft edges, falling to 0 at the border.
    float clipAlphaAt(Vec2 p) const;

    // Enabled widgets of this panel in draw order (depth, then the order they joined).
    const std::vector<Widget*>& drawList();
    // Collects the widgets below the panel again (after re-parenting or content changes).
    void refresh();

    // Every enabled panel of a world in draw order (depth, then the order they were enabled).
    static std::vector<Panel*> allPanels(World& w);
    // Every enabled widget of a world in the order it is drawn (panels by depth, then each
    // panel's draw list).
    static std::vector<Widget*> drawOrder(World& w);
    // The nearest enabled panel on the object or above it.
    static Panel* find(const GameObject* g);

    void onEnable() override;
    void onDisable() override;

    // Called by widgets.
    void addWidget(Widget* w);
    void removeWidget(Widget* w);
    void markDirty() { dirty_ = true; }

private:
    float alpha_ = 1;
    int depth_ = 0;
    Clipping clipping_ = Clipping::None;
    Vec4 clipRegion_{0, 0, 300, 200};
    Vec2 clipSoftness_{4, 4};
    Vec2 clipOffset_{};
    std::vector<Widget*> widgets_;
    bool dirty_ = false;
    uint64_t order_ = 0;
};

}  // namespace engine::ui
