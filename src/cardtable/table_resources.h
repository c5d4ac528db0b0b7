// What the card table finds by name: templates, pictures and materials. The table scene's builder
// provides them for as long as the scene lives.
#pragma once

#include <string_view>

#include "base/service.h"
#include "engine/render/material.h"
#include "engine/scene/node.h"

namespace cardtable {

class TableResources {
 public:
  virtual ~TableResources() = default;

  static const TableResources* Find() { return base::Find<TableResources>(); }

  // Null when there is none of that name.
  virtual const engine::Template* Template(std::string_view name) const = 0;
  virtual render::TexturePtr Texture(std::string_view name) const = 0;
  // The plain material when there is none of that name.
  virtual render::Material Material(std::string_view name) const = 0;
};

}  // namespace cardtable
