#pragma once
// Base of game objects and components, and the weak handle `Ref<T>` that tests false once its
// target is destroyed.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

namespace engine {

class Object;

namespace detail {
struct Anchor {
    Object* target = nullptr;  // cut when the object is destroyed
    bool alive = true;         // false once its memory is freed
};
}  // namespace detail

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int64_t instanceId() const { return id_; }
    // True from the moment the object is destroyed (even while its removal waits for the frame end).
    bool isDestroyed() const { return anchor_->target == nullptr; }
    const std::shared_ptr<detail::Anchor>& anchor() const { return anchor_; }

protected:
    friend class World;
    // Cuts every handle to this object.
    void markDestroyed() { anchor_->target = nullptr; }

private:
    int64_t id_;
    std::shared_ptr<detail::Anchor> anchor_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : anchor_(p ? p->anchor() : nullptr), ptr_(p) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : anchor_(o.anchor_), ptr_(o.ptr_) {}

    T* get() const { return anchor_ && anchor_->target ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* p) const { return get() == p; }
    void reset() { anchor_.reset(); ptr_ = nullptr; }

    // Cast to a derived type; none when the target is not one.
    template <class U>
    Ref<U> as() const { return Ref<U>(dynamic_cast<U*>(get())); }

private:
    template <class U>
    friend class Ref;
    std::shared_ptr<detail::Anchor> anchor_;
    T* ptr_ = nullptr;
};

namespace detail {

// The engine's own hold on an object in its queues: unlike Ref it still reaches an object that was
// destroyed but not yet freed, and tests false once the object's memory is gone.
template <class T>
class Held {
public:
    explicit Held(T* p) : anchor_(p->anchor()), ptr_(p) {}
    T* get() const { return anchor_->alive ? ptr_ : nullptr; }

private:
    std::shared_ptr<Anchor> anchor_;
    T* ptr_;
};

}  // namespace detail

}  // namespace engine
