// What a level's maker builds with.
#pragma once

#include "base/enum_names.h"
#include "puzzle/board/cube.h"

namespace puzzle {

// In the order of the tool bar. PortalR has no button and places nothing.
enum class Tool {
  Build,
  BuildDry,
  BuildBreak,
  Start,
  Home,
  Mine,
  Shield,
  Arrow,
  Portal,
  PortalR,
  Slider,
  Jumper,
  Jumper2,
  JumperD,
};

constexpr auto NamesOf(Tool) {
  using enum Tool;
  return std::to_array<base::Named<Tool>>({{Build, "Build"},
                                           {BuildDry, "BuildDry"},
                                           {BuildBreak, "BuildBreak"},
                                           {Start, "Start"},
                                           {Home, "Home"},
                                           {Mine, "Mine"},
                                           {Shield, "Shield"},
                                           {Arrow, "Arrow"},
                                           {Portal, "Portal"},
                                           {PortalR, "PortalR"},
                                           {Slider, "Slider"},
                                           {Jumper, "Jumper"},
                                           {Jumper2, "Jumper2"},
                                           {JumperD, "JumperD"}});
}

struct ToolFacts {
  Tool tool;
  CubeKind makes;
  int category;  // The first world that has it, counting from 1.
};

inline constexpr auto kTools = std::to_array<ToolFacts>({
    {Tool::Build, CubeKind::Normal, 1},
    {Tool::BuildDry, CubeKind::NormalDry, 2},
    {Tool::BuildBreak, CubeKind::NormalBreak, 3},
    {Tool::Start, CubeKind::Start, 1},
    {Tool::Home, CubeKind::Home, 1},
    {Tool::Mine, CubeKind::Mine, 3},
    {Tool::Shield, CubeKind::Shield, 3},
    {Tool::Arrow, CubeKind::Arrow, 1},
    {Tool::Portal, CubeKind::Portal, 1},
    {Tool::Slider, CubeKind::Slider, 1},
    {Tool::Jumper, CubeKind::Jump, 2},
    {Tool::Jumper2, CubeKind::Jump2, 2},
    {Tool::JumperD, CubeKind::JumpD, 3},
});

// Nothing for PortalR.
constexpr std::optional<CubeKind> KindMadeBy(Tool tool) {
  for (const ToolFacts& facts : kTools) {
    if (facts.tool == tool) return facts.makes;
  }
  return std::nullopt;
}

// These fill empty places for as long as the touch is held. The others put something on a cube.
constexpr bool Paints(Tool tool) {
  return tool == Tool::Build || tool == Tool::BuildDry || tool == Tool::BuildBreak;
}

}  // namespace puzzle
