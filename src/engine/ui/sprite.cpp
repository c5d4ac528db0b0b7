/*
 * Builds a sprite from a texture, whose name it takes, or from a named painter.
 */
#include "engine/ui/sprite.h"

namespace ui {

// `name` is declared before `texture`, so the name is read before the pointer moves.
Sprite::Sprite(render::TexturePtr texture)
    : name(texture ? texture->Name() : ""), texture(std::move(texture)) {}

Sprite::Sprite(std::string name, Painter painter)
    : name(std::move(name)), painter(std::move(painter)) {}

}  // namespace ui
