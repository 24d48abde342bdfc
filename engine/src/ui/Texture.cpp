/*
 * Registers the texture and UV rectangle of a Texture on top of the Widget description.
 */
#include "engine/ui/Texture.h"
#include "engine/Describe.h"

namespace engine::ui {

void Texture::describe(TypeInfo<Texture>& t) {
    t.base<Widget>();
    t.field("texture", &Texture::texture_);
    t.field("uvRect", &Texture::uvRect_);
}

}  // namespace engine::ui

ENGINE_DESCRIBED(engine::ui::Texture)
