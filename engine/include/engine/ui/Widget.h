#pragma once
// The base of everything the UI draws: colour (with alpha), size, pivot and depth. A widget's
// alpha multiplies down its subtree (with the alpha of the panels above it). An enabled widget
// sits in the draw list of its nearest panel; a disabled one leaves it.
#include "engine/Component.h"
#include "engine/Math.h"

#include <array>
#include <vector>

namespace engine::ui {

class Panel;

enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// The pivot as a fraction of the size: (0, 0) bottom left, (1, 1) top right.
Vec2 pivotFraction(Pivot p);

// An axis-aligned rectangle (UI units or screen pixels).
struct Rect {
    float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    float width() const { return xMax - xMin; }
    float height() const { return yMax - yMin; }
    bool contains(Vec2 p) const { return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax; }
    bool operator==(const Rect&) const = default;
};

class Widget : public Behaviour {
public:
    static void describe(TypeInfo<Widget>& t);

    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    float alpha() const { return color_.a; }
    void setAlpha(float a) { color_.a = a; }
    // Own alpha times the alpha of every widget and panel above it.
    float finalAlpha() const;

    int width() const { return width_; }
    int height() const { return height_; }
    void setWidth(int w) { width_ = w < 0 ? 0 : w; }
    void setHeight(int h) { height_ = h < 0 ? 0 : h; }
    void setDimensions(int w, int h) { setWidth(w); setHeight(h); }
    Vec2 size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }

    Pivot pivot() const { return pivot_; }
    void setPivot(Pivot p) { pivot_ = p; }

    int depth() const { return depth_; }
    void setDepth(int d);

    // The rectangle around the object's origin in its own units, placed by the pivot.
    Rect localRect() const;
    // Corners in world space: bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> worldCorners() const;
    // The world rectangle (bounding box of the corners, ignoring z).
    Rect worldRect() const;

    // The panel whose draw list holds this widget (none while disabled or without a panel).
    Panel* panel() const { return panel_; }
    // Finds the nearest panel again (after a re-parent).
    void refreshPanel();
    // Size from the widget's content (a sprite's pixel size); nothing for a plain widget.
    virtual void makePixelPerfect() {}
    // Drawn at all: active, enabled and not fully transparent.
    bool isVisible() const { return isActiveAndEnabled() && finalAlpha() > 0.001f; }

    void onEnable() override;
    void onDisable() override;

protected:
    Color color_ = Color::white();
    int width_ = 100;
    int height_ = 100;
    Pivot pivot_ = Pivot::Center;
    int depth_ = 0;

private:
    friend class Panel;
    Panel* panel_ = nullptr;
};

// The alpha one object passes down: its first widget's alpha times its panel's (1 for none).
float ownAlpha(const GameObject& g);

// The bounding rectangle of the widgets' corners in the local space of `space` (an empty
// rectangle at the origin when there are none).
Rect localBounds(const std::vector<Widget*>& widgets, const Transform& space);

}  // namespace engine::ui
