/*
 * Assembles the 3D side of a level: the camera with the board's components, the effects of every
 * world, and the hero. BuildPlayBoard joins the pieces, and each piece can also be built alone for
 * a scene that needs less. Lists are filled in the order of the worlds, so a world's number is its
 * index in them. The nodes have to stay inactive while they are built, since components are added
 * before their fields are set.
 */
#include "scenes/play/play_board.h"

#include "art/board/cubes.h"
#include "art/board/home.h"
#include "art/board/view.h"
#include "art/effects/effects.h"
#include "art/heroes/pimo.h"
#include "engine/motion/body.h"
#include "engine/scene/find.h"
#include "puzzle/board/cube_instance_manager.h"
#include "puzzle/board/pattern_manager.h"
#include "puzzle/effects/auto_destroy_pfx.h"
#include "puzzle/effects/gameplay_pfx_manager.h"
#include "puzzle/effects/player_pfx_manager.h"
#include "puzzle/hero/player_controller.h"
#include "puzzle/level/pattern_reader.h"
#include "puzzle/level/question.h"
#include "puzzle/level/solution.h"
#include "puzzle/powers/power_manager.h"

namespace scenes {
namespace {

using engine::Node;
using puzzle::AutoDestroyPFX;

// Heavy enough for a blast to throw the hero across the screen and not out of sight at once.
constexpr float kHeroMass = 26;
constexpr float kHeroGravity = 22;
// Far enough for the hero to drop clear of the cube behind.
constexpr float kWalkFallFactor = 0.9f;

// For an effect that is built once and stays with its parent. AutoDestroyPFX gets the effect's
// length and keeps its default for should_destroy, unlike in SelfDestroying.
Node& AddPassingEffect(Node& parent, const engine::Template& effect) {
  Node& node = art::AddEffect(parent, effect);
  node.Add<AutoDestroyPFX>(art::kEffectLength);
  return node;
}

// Wraps a template so that every node built from it carries its own timer and is destroyed at the
// end. The old builder is captured by value, because the parameter is gone by the time the new one
// runs.
engine::Template SelfDestroying(engine::Template effect) {
  return {effect.name, [build = effect.build](Node& node) {
            build(node);
            node.Add<AutoDestroyPFX>(art::kEffectLength, /*should_destroy=*/true);
          }};
}

}  // namespace

// Leaves `question`, `gameplayPFXManager` and `buttonGamePlay` unset. BuildPlayBoard sets the
// first two for real play.
puzzle::PlayerController& BuildHero(Node& parent, puzzle::CubeInstanceManager& cubes, int worlds) {
  Node& node = parent.AddChild("Player");
  auto& body = node.Add<motion::Body>();
  body.mass = kHeroMass;
  body.gravity = kHeroGravity;
  auto& effects = node.Add<puzzle::PlayerPFXManager>();
  auto& hero = node.Add<puzzle::PlayerController>();
  // characters and PlayerPFXs grow together, so one index gives a world's model and its effects.
  // With `worlds` at 2 the hero can appear in worlds 0 and 1 and no other.
  for (int world = 0; world < worlds; ++world) {
    Node& model = art::AddPimo(node, world);
    art::StandOnCubes(model);
    hero.characters.emplace_back(model);
    effects.PlayerPFXs.push_back(
        {.PlayerRunPFX = art::AddEffect(model, art::RunEffect(world)),
         .PlayerJumpPFX = AddPassingEffect(model, art::JumpEffect(world)),
         .PlayerSlidePFX = AddPassingEffect(model, art::SlideEffect(world))});
  }
  // Hangs from the player's node and not from a model, so one bubble serves every world.
  hero.ShieldMesh = art::AddShieldBubble(node);
  hero.cubeDrop = art::FallingCubeTemplate();
  hero.cubeInstanceManager = cubes;
  hero.walkFallFactor = kWalkFallFactor;
  return hero;
}

Node& BuildBoardCamera(Node& parent, std::string name) {
  Node& camera = parent.AddChild(std::move(name));
  camera.tag = engine::kMainCameraTag;
  art::FrameBoard(camera.Add<engine::Camera>());
  return camera;
}

// `camera` must have a parent: the effects' holder and the ambience become its siblings, so they
// do not move with the camera.
puzzle::GameplayPFXManager& BuildBoardEffects(Node& camera) {
  Node& scene = *camera.Parent();
  auto& effects = camera.Add<puzzle::GameplayPFXManager>();
  effects.holder = scene.AddChild("Effects");
  Node& ambience = scene.AddChild("Ambience");
  ambience.SetLocalPosition(puzzle::PositionOf({puzzle::kBoardSize / 2, puzzle::kBoardSize / 2}));
  for (int world = 0; world < puzzle::kWorldCount; ++world) {
    effects.GamePlayPFXs.push_back(
        {.PowerDropPFX = SelfDestroying(art::PowerDropEffect(world)),
         .WorldAmbientPFX = art::AddEffect(ambience, art::AmbientEffect(world)),
         .BombPFX = SelfDestroying(art::BlastEffect(world))});
  }
  return effects;
}

// `half` must be inactive, as BuildHero asks of its parent. The board, the effects and the hero
// become siblings of the camera under it.
Node& BuildPlayBoard(Node& half) {
  Node& camera = BuildBoardCamera(half, "PlayCamera");

  // Question comes first: the others show the world that it reads.
  auto& question = camera.Add<puzzle::Question>();
  camera.Add<puzzle::PatternReader>();
  camera.Add<puzzle::Solution>();
  auto& cubes = camera.Add<puzzle::CubeInstanceManager>();
  auto& effects = BuildBoardEffects(camera);

  auto& board = camera.Add<puzzle::PatternManager>();
  board.patternHolder = half.AddChild("Board");
  for (int world = 0; world < puzzle::kWorldCount; ++world) {
    board.EndTemplate.push_back(art::HomeTemplate(world));
  }

  // Comes after the cubes, the question and the effects, because the hero is given a reference to
  // each of them.
  auto& hero = BuildHero(half, cubes, puzzle::kWorldCount);
  hero.question = question;
  hero.gameplayPFXManager = effects;
  // The power manager also serves as the way to the hero: BuildPlayHalf gets the hero from it,
  // since this function returns just the camera's node.
  camera.Add<puzzle::PowerManager>().playerController = hero;
  return camera;
}

}  // namespace scenes
