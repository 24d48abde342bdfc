#pragma once
// The UI objects of one world that the frame and the hit test walk: enabled panels, touch
// areas and UI cameras. Components add and remove themselves on enable and disable.

#include <algorithm>
#include <vector>

namespace engine {
class World;
}

namespace engine::ui {

class Panel;
class TouchArea;
class UICamera;

class UIRegistry {
public:
    explicit UIRegistry(World& w) : world_(&w) {}
    static UIRegistry& of(World& w);

    std::vector<Panel*> panels;
    std::vector<TouchArea*> touchAreas;
    std::vector<UICamera*> cameras;

    template <class T>
    static void add(std::vector<T*>& list, T* p) {
        if (std::find(list.begin(), list.end(), p) == list.end()) list.push_back(p);
    }
    template <class T>
    static void remove(std::vector<T*>& list, T* p) {
        std::erase(list, p);
    }
    World& world() const { return *world_; }

private:
    World* world_;
};

}  // namespace engine::ui
