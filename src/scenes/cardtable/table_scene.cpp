/*
 * Builds the card table as a tree of nodes and wires it to the components that run it. Camera and
 * named resources come first, then the canvases, then the table, the place markers and the five
 * seats, with builders filling in the fields of the controller or seat view they work for. Markers
 * and seats both read kPositions, which keeps one seat's picture, chips and cards in line. The
 * controller's node stays inactive until the last step, so it is switched on with its fields set
 * and the nodes in place. Menu buttons and winning effects are handed to it as templates instead
 * of being built here.
 */
#include "scenes/cardtable/table_scene.h"

#include <array>
#include <map>

#include "art/kit/shapes.h"
#include "art/table/table_models.h"
#include "art/ui/widgets.h"
#include "cardtable/back_menu_controller.h"
#include "cardtable/dialog_manager.h"
#include "cardtable/invite/invite_friend_dialog.h"
#include "cardtable/notification_manager.h"
#include "cardtable/seat_view.h"
#include "cardtable/table_resources.h"
#include "cardtable/view_controller.h"
#include "engine/render/light.h"
#include "engine/scene/camera.h"
#include "engine/scene/find.h"
#include "engine/scene/picking.h"
#include "scenes/shell/sounds.h"
#include "shell/canvas/common_canvas_manager.h"
#include "state/util/const.h"

namespace scenes {
namespace {

using art::Icon;
using art::MeshOf;
using art::Tone;
using engine::Node;
using engine::Vec3;
using state::Const;

// Seats are numbered from 1 in names and calls, while kPositions counts from 0, so seat n stands
// at index n - 1. Raising this count without adding a row there still compiles, because std::array
// value-initialises the elements that are left out.
constexpr int kSeats = 5;
constexpr float kSeatHeight = 1.05f;  // Of a seat's picture above the felt.

// Around the table, from mine at the front, clockwise as seen from above.
constexpr std::array<Vec3, kSeats> kPositions{{
    {0, kSeatHeight, -3.2f},
    {-5.1f, kSeatHeight, -1.1f},
    {-3.3f, kSeatHeight + 0.55f, 2.9f},
    {3.3f, kSeatHeight + 0.55f, 2.9f},
    {5.1f, kSeatHeight, -1.1f},
}};

// A seated player's plate hangs under the ring of their picture, with the name over the chips. The
// name's ink keeps between the ring and the chips, in room for the marks that real names stack over
// and under their letters, and no more.
constexpr float kBadgeY = -1.06f;
constexpr float kNameSize = 0.3f;
constexpr float kNameY = 0.19f;  // From the plate's middle.
constexpr float kChipsSize = 0.28f;
constexpr float kChipsY = -0.25f;
// Between the name's ink and the chips' figures, whose smoothed edges reach a little past them.
constexpr float kGap = 0.05f;

// How far the name's ink may reach from its node. Table text stands with its capitals centred on
// its node, and the chips are figures, which are no taller than capitals.
render::InkReach NameRoom(const render::Text3D& chips) {
  // A fraction of the font's size, hence the multiplication by the chips' own size below.
  const float capitals = render::MetricsOf(chips.font).cap_height;
  // Half the figures' height above their centre, plus the outline. With a cap height of 0.7 and no
  // outline, that is -0.25 + 0.7 * 0.28 / 2 = -0.152.
  const float chips_top = kChipsY + capitals * chips.size / 2 + chips.outline;
  // Both distances are positive lengths from the name's node, which stands at -1.06 + 0.19 = -0.87
  // from the seat's centre. The ring's lowest point is at minus its radius, so the room above is
  // 0.87 less that radius. With the chips' top at -0.152, the room below is 0.19 + 0.152 - 0.05 =
  // 0.292.
  return {.above = -art::kSeatRingRadius - (kBadgeY + kNameY), .below = kNameY - chips_top - kGap};
}

// Finds what the table loads by name, for as long as the scene lives.
class Resources : public engine::Component, public cardtable::TableResources {
 public:
  // The transparent std::less<> lets the lookups below search with a string_view without building
  // a std::string for it.
  std::map<std::string, engine::Template, std::less<>> templates;
  std::map<std::string, render::TexturePtr, std::less<>> textures;
  std::map<std::string, render::Material, std::less<>> materials;

  // Returns null for an unknown name. The pointer leads into the map, and std::map keeps its
  // elements in place when others are added, so it holds until that entry is erased or this
  // component is destroyed.
  const engine::Template* Template(std::string_view name) const override {
    const auto found = templates.find(name);
    return found == templates.end() ? nullptr : &found->second;
  }
  render::TexturePtr Texture(std::string_view name) const override {
    const auto found = textures.find(name);
    return found == textures.end() ? nullptr : found->second;
  }
  // An unknown name gives a default material, so a caller cannot tell a missing entry from a
  // default one, unlike the two lookups above, which give null.
  render::Material Material(std::string_view name) const override {
    const auto found = materials.find(name);
    return found == materials.end() ? render::Material{} : found->second;
  }

 private:
  // Declared after the maps, so it is constructed once they exist and destroyed before they are.
  base::Provided<cardtable::TableResources> provided_{*this};
};

// The game's header tells of lives and levels, which have no place at the table.
class HidesGameHeader : public engine::Component {
 private:
  void OnEnable() override { Show(false); }
  void OnDisable() override { Show(true); }

  // Runs on both enabling and disabling, and looks the canvas up afresh each time. A missing
  // canvas, or a missing half of the header, is passed over.
  static void Show(bool shown) {
    auto* canvas = shell::CommonCanvasManager::Find();
    if (!canvas) return;
    for (const auto& half : {canvas->UserButton, canvas->LifeAndGemsButton}) {
      if (half) half->SetActive(shown);
    }
  }
};

art::Model PlayerStack(int variant) { return art::ChipStack(variant); }
// MeshOf is given a function to call, so these wrappers fix the flag that tells my version from
// the others'. PlayerStack instead gets its variant through MeshOf's second argument.
art::Model MyRing() { return art::SeatRing(true); }
art::Model OtherRing() { return art::SeatRing(false); }
art::Model MySparkles() { return art::WinSparkles(true); }
art::Model OtherSparkles() { return art::WinSparkles(false); }

Node& BuildCamera(Node& scene) {
  Node& node = scene.AddChild("Main Camera");
  node.tag = engine::kMainCameraTag;
  const Vec3 eye{0, 8.6f, -10.4f};
  const Vec3 target{0, -0.2f, 0.6f};
  // Turned along the line from eye to target, (0, -8.8, 11), which looks about 39 degrees
  // downwards. Move either point and the view still centres on the target.
  node.SetPosition(eye).SetRotation(engine::LookRotation(target - eye));
  auto& camera = node.Add<engine::Camera>();
  camera.field_of_view = 42;
  camera.background = engine::Rgb(0x3A2A78);
  node.AddChild("Sun")
      .SetRotation(engine::Euler(55, 20, 0))
      .Add<render::Light>(
          render::Daylight{.sun = {1.15f, 1.08f, 1}, .shade = {0.55f, 0.55f, 0.75f}});
  return node;
}

// Places the room's fixed parts and hands the controller the three it works with: the rug, the
// card and the pot's text. The controller must outlive this call only as a reference; its node is
// still inactive here.
void BuildTable(Node& scene, cardtable::VonskGameViewController& controller) {
  Node& room = scene.AddChild("Room");
  controller.PlaneBg =
      art::AddPart(room, "PlaneBg", MeshOf(art::TableRug)).SetLocalPosition({0, -0.9f, 0});
  art::AddPart(room, "Table", MeshOf(art::CardTable));
  art::AddPart(room, "Deck", MeshOf(art::Deck)).SetLocalPosition({-1.3f, art::kFeltHeight, 0.5f});
  // The card that a dealt hand would copy; nothing is dealt at this table.
  Node& card = art::AddPart(room, "Card", MeshOf(art::CardFaceDown));
  card.SetActive(false);
  controller.Card = card;

  Node& pot = room.AddChild("Pot");
  art::AddPart(pot, "Chips", MeshOf(art::PotPile)).SetLocalPosition({0, art::kFeltHeight, 0.35f});
  auto& value = art::AddTableText(pot, "PotValue", 0.5f, art::palette::kInk);
  value.color = art::palette::kGold;
  // The camera looks down at a slant, so text standing upright over the pot would otherwise be
  // seen foreshortened.
  value.faces_camera = true;
  value.node().SetLocalPosition({0, 1, 0.3f});
  controller.potValueTextDisplay = value.node();
}

// Lays out named places for each seat, with the seat's number at the end of the name. The names
// are built from the same constants and the same 1 to 5 as the seats, so a change to the numbering
// has to be made in both.
void BuildMarkers(Node& scene) {
  Node& cards = scene.AddChild(Const::GO_PLAYER_CARDS);
  Node& card_places = scene.AddChild(Const::GO_PLAYER_CARDS_POS);
  for (int i = 1; i <= kSeats; ++i) {
    const Vec3 place = kPositions[i - 1];
    const std::string n = std::to_string(i);
    scene.AddChild("Pos" + n).SetLocalPosition(place);
    // Pulls the seat's place in towards the middle and down to the felt. Seat 2 at x -5.1, z -1.1
    // gets its chips at x -3.162, z -0.638, and its cards, with the smaller factors below, at x
    // -2.04, z -0.418.
    Vec3 felt{place.x * 0.62f, art::kFeltHeight, place.z * 0.58f};
    // My picture at the front would hide the stack behind it, so it stands at my right hand.
    constexpr float kBesideMySeat = 1.5f;
    // Seat 1 has x 0, so its stack ends up at x 1.5. The marker and the stack both use the shifted
    // value, which is why the shift comes before either is placed.
    if (i == 1) felt.x += kBesideMySeat;
    scene.AddChild(Const::GO_CHIPS_POS + n).SetLocalPosition(felt);
    // Out of sight until someone sits there.
    art::AddPart(scene, Const::GO_PLAYER_CHIPS_STACK + n, MeshOf(PlayerStack, i))
        .SetLocalPosition(felt);
    scene.Child(Const::GO_PLAYER_CHIPS_STACK + n).SetActive(false);
    card_places.AddChild(Const::GO_PLAYER_CARDS_POS + n)
        .SetLocalPosition({place.x * 0.4f, art::kFeltHeight + 0.01f, place.z * 0.38f});
    // Nothing is dealt at this table, so the seats' cards stay put away.
    Node& hand = cards.AddInactiveChild(Const::GO_PLAYER_CARDS + n);
    // Fans three cards around the middle one: x is -0.22, 0 and 0.22, turned by -12, 0 and 12
    // degrees. Each lies 0.01 higher than the last, so that overlapping faces do not share a
    // plane.
    for (int card = 0; card < 3; ++card) {
      art::AddPart(hand, "Card", MeshOf(art::CardFaceDown))
          .SetLocalPosition(
              {0.22f * static_cast<float>(card - 1), 0.01f * static_cast<float>(card), 0})
          .SetLocalRotation(engine::Euler(0, 12.f * static_cast<float>(card - 1), 0));
    }
  }
}

// Builds one seat with two alternative sets of parts, Seated and Empty, and gives the view a hold
// on both. The index runs from 1 to kSeats; 0 would read before the start of kPositions.
void BuildSeat(Node& scene, int index) {
  Node& seat = scene.AddChild("Seat" + std::to_string(index));
  seat.tag = Const::TAG_SEAT_ + std::to_string(index);
  seat.SetLocalPosition(kPositions[index - 1]);
  auto& view = seat.Add<cardtable::VonskGame3DPlayer>();
  view.setIndex(index);

  Node& bg = seat.AddChild("BG");
  // The collider sits on a node beside Seated and Empty, not inside either, so hiding one of them
  // does not take it away.
  bg.Add<engine::BoxCollider>(Vec3(1.6f, 2.2f, 0.2f), Vec3(0, -0.3f, 0));

  Node& seated = seat.AddChild("Seated");
  view.seatedParts = seated;
  art::AddPart(seated, "Ring", MeshOf(OtherRing), render::Unlit());
  // The camera is on the negative z side, so a smaller z is nearer to it. My ring lies just before
  // the common one, then come the picture at -0.02, the badge at -0.03 and the badge's texts a
  // further 0.01 out. Equal depths would leave the overlapping parts to flicker.
  view.myRing = art::AddPart(seated, "MyRing", MeshOf(MyRing), render::Unlit())
                    .SetLocalPosition({0, 0, -0.001f});
  art::AddPart(seated, Const::GO_PLAYER, MeshOf(art::PictureDisc), render::Unlit())
      .SetScale(1.04f)
      .SetLocalPosition({0, 0, -0.02f});
  Node& badge = art::AddPart(seated, "Badge", MeshOf(art::SeatBadge), render::Unlit())
                    .SetLocalPosition({0, kBadgeY, -0.03f});
  view.nameText = art::AddTableText(badge, "Name", kNameSize, art::palette::kNight);
  view.nameText->node().SetLocalPosition({0, kNameY, -0.01f});
  view.chipsText = art::AddTableText(badge, "Chips", kChipsSize, art::palette::kNight);
  view.chipsText->color = art::palette::kGold;
  view.chipsText->node().SetLocalPosition({0, kChipsY, -0.01f});
  // Has to follow the chips' setup, since NameRoom reads their font, size and outline.
  view.nameText->reach = NameRoom(*view.chipsText);

  Node& empty = seat.AddChild("Empty");
  view.emptyParts = empty;
  art::AddPart(empty, "Place", MeshOf(art::EmptySeat), render::Unlit());
  auto& hint = art::AddTableText(empty, "Hint", 0.26f, art::palette::kNight);
  hint.text = "Empty seat";
  hint.color = art::palette::kGrey;
  hint.node().SetLocalPosition({0, -0.78f, -0.01f});
  // A new seat starts out empty: these parts are hidden and the Empty ones stay active.
  seated.SetActive(false);
}

// The builder of the controller's menu button template. Its click handlers keep no references to
// the scene; they find the controller or the dialogs at each press, and do nothing if a link in
// that chain is missing.
void BuildMenuButtons(Node& node) {
  art::Layer(node);
  auto& left = art::Corner(node, ui::kBottomLeft);
  art::IconButton(left, "Menu", Icon::kMenu).OnClick([] {
    auto* controller = cardtable::VonskGameViewController::getInstance();
    auto* menu = controller && controller->backMenu
                     ? controller->backMenu->Find<cardtable::BackMenuController>()
                     : nullptr;
    if (menu) menu->showBackMenu(controller->backMenu);
  });
  auto& right = art::Corner(node, ui::kBottomRight);
  art::IconButton(right, "Info", Icon::kInfo).OnClick([] {
    const Node* dialogs = engine::FindByName(Const::GO_DIALOGS);
    if (auto* manager = dialogs ? dialogs->Find<cardtable::DialogManager>() : nullptr) {
      manager->showTableInfoDialog();
    }
  });
  const auto open_invite = [](bool leaderboard) {
    const Node* dialogs = engine::FindByName(Const::GO_DIALOGS);
    auto* manager = dialogs ? dialogs->Find<cardtable::DialogManager>() : nullptr;
    // The invite dialog does not open over another dialog, so a press while one is open has no
    // effect.
    if (!manager || manager->isAnyDialogOpen() || !manager->inviteFriendsDialog) return;
    if (auto* invite = manager->inviteFriendsDialog->Find<cardtable::InviteFriendDialog>()) {
      invite->Show(leaderboard);
    }
  };
  art::IconButton(right, "LeaderBtn_Btn", Icon::kLeaderboard).OnClick([open_invite] {
    open_invite(true);
  });
  art::IconButton(right, "Invite", Icon::kAddFriend, Tone::kPrimary).OnClick([open_invite] {
    open_invite(false);
  });
}

// The keys are the names by which the table asks for these things, so they must match the strings
// passed to the lookups exactly.
void BuildResources(Resources& resources) {
  resources.textures["Card_Texture"] = render::Texture::Asset("table/card_back.svg");
  resources.textures["player_avatar"] = render::Texture::Asset("pictures/avatar.svg");
  resources.materials["MatFont"] = render::Unlit();
  // Cards are cut off where a seat's badge stands over them.
  resources.materials["Custom/CardCliping"] = render::Unlit(engine::kWhite, render::Blend::kAlpha);
  resources.templates["FriendItemprefab"] = {"FriendItem", BuildInviteRow};
  resources.templates["FriendSection"] = {"FriendSection", BuildInviteSection};
  resources.templates["AudioManager"] = {"AudioManager", [](Node& node) { BuildSounds(node); }};
}

}  // namespace

void BuildTableScene(Node& scene) {
  BuildCamera(scene);
  Node& holder = scene.AddChild("Resources");
  BuildResources(holder.Add<Resources>());

  Node& canvas = art::Canvas(scene, Const::GO_NGUI_ROOT);
  canvas.Add<HidesGameHeader>();
  BuildNotices(canvas,
               canvas.AddChild(Const::GO_NOTIFICATION).Add<cardtable::NotificationManager>());
  auto& menu = BuildBackMenu(canvas);
  Node& dialogs_node = art::Layer(canvas, Const::GO_DIALOGS);
  BuildDialogs(dialogs_node, dialogs_node.Add<cardtable::DialogManager>());
  // Over the table and its buttons.
  constexpr int kOverTheTable = 5;
  BuildLobbyPanel(art::Canvas(scene, "LobbyCanvas", kOverTheTable));

  // Added inactive because the component's fields are filled in over the lines that follow, and
  // the seats and markers do not exist yet.
  Node& controller_node = scene.AddInactiveChild("TableController");
  auto& controller = controller_node.Add<cardtable::VonskGameViewController>();
  controller.backMenu = menu.node();
  controller.prefabeMenuButtons = {"MenuButtons", BuildMenuButtons};
  // The builder hides its own node, so a copy starts out of sight and has to be activated to show
  // its sparkles.
  controller.prefabeMyWinningPFX = {"MyWinning", [](Node& node) {
                                      art::AddPart(node, "Sparkles", MeshOf(MySparkles),
                                                   render::Unlit());
                                      node.SetActive(false);
                                    }};
  controller.prefabeOtherWinningPFX = {"OtherWinning", [](Node& node) {
                                         art::AddPart(node, "Sparkles", MeshOf(OtherSparkles),
                                                      render::Unlit());
                                         node.SetActive(false);
                                       }};
  BuildTable(scene, controller);
  BuildMarkers(scene);
  for (int i = 1; i <= kSeats; ++i) BuildSeat(scene, i);
  // Must stay last: it is what lets the controller start, on a finished table.
  controller_node.SetActive(true);
}

}  // namespace scenes
