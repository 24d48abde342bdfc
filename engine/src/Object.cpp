/*
 * Gives each object a rising id and a shared anchor, which can outlive it and is marked dead in
 * its destructor.
 */
#include "engine/Object.h"

namespace engine {
namespace {
int64_t g_nextId = 1;
}

Object::Object() : id_(g_nextId++), anchor_(std::make_shared<detail::Anchor>()) { anchor_->target = this; }

Object::~Object() {
    anchor_->target = nullptr;
    anchor_->alive = false;
}

}  // namespace engine
