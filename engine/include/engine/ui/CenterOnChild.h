#pragma once
// Sits on the object whose children a scroll view shows (a grid): when a drag ends it moves
// the view so that the child nearest the view's centre is centred.
#include "engine/Event.h"
#include "engine/ui/ScrollView.h"

namespace engine::ui {

class CenterOnChild : public Behaviour {
public:
    static void describe(TypeInfo<CenterOnChild>& t);

    // Centres the child nearest the centre of the view.
    void recenter();
    // Centres the given child.
    void centerOn(Transform* child);
    GameObject* centeredObject() const { return centered_.get(); }
    Event<GameObject*>& centered() { return centered_event_; }

    void onEnable() override;
    void onDisable() override;

private:
    ScrollView* scrollView() const;
    Ref<GameObject> centered_;
    Event<GameObject*> centered_event_;
    Event<>::Id listener_ = 0;
    Ref<ScrollView> listening_;
};

}  // namespace engine::ui
