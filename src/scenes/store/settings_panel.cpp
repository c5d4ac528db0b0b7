// The settings: switches and the account on the left, help on the right.
#include "records/current_user.h"
#include "scenes/store/parts.h"
#include "scenes/store/store_screens.h"
#include "shell/canvas/common_canvas_manager.h"
#include "shell/canvas/load_user_info.h"
#include "shell/menu/menu_button_controller.h"
#include "shell/menu/menu_controller.h"
#include "shell/services/audio_manager.h"
#include "shell/services/settings/settings_controller.h"
#include "shell/services/settings/toggle_button.h"
#include "state/ports.h"

namespace scenes {
namespace {

using art::Icon;
using engine::Node;
using shell::SettingsController;

// The least height of an option row, not a fixed one: the help rows grow beyond it to fill their
// column.
constexpr float kRowHeight = 76;
constexpr float kRowGap = 12;

// An icon and a few words, with room at the end for a control.
template <class Row>
Row& Captioned(Row& row, Icon icon, std::string text) {
  art::Image(row, icon).ink = art::palette::kViolet;
  // The words take all the spare width, which pushes a control added afterwards to the far end of
  // the row.
  art::RowTitle(row, std::move(text)).Grow();
  return row;
}

ui::Box& OptionRow(Node& parent, Icon icon, std::string text) {
  // The text is needed twice, as the row's name and as its words. It must not be moved into the
  // last argument: arguments are evaluated in no fixed order, so the name could come out empty.
  return Captioned(art::ListRow(parent).Named(text).MinHeight(kRowHeight), icon, text);
}

// The toggle component sits on the switch's own node and hears its changes through UpdateState.
// The preference passed in is the text the switch is made with, so each caller must give its own.
void AddSwitch(Node& row, std::string_view preference) {
  auto& toggle = art::Switch(row, std::string(preference));
  auto& button = toggle.node().Add<shell::ToggleButton>();
  button.SenderButton = toggle.OnChange(button, &shell::ToggleButton::UpdateState);
}

// An icon as large as its place is wide: the open row flattens that place to a bar.
ui::Sprite Sign(Icon icon) {
  // The symbol is captured by value, since the sprite is painted long after this call. The drawing
  // area is a square around the centre with the width as its side: a place 52 wide and 10 high
  // still gets a sign of 52 by 52. The colour passed to the painter is ignored in favour of
  // violet.
  const art::Symbol symbol(icon);
  return {symbol.name, [symbol](render::DrawList& list, const ui::Area& area, ui::Color) {
            symbol.painter(list, ui::Area::Around(area.Center(), ui::Vec2(area.Size().x)),
                           art::palette::kViolet);
          }};
}

void AddSoundOptions(Node& column, SettingsController& settings) {
  auto& row = OptionRow(column, Icon::kSound, "Sound");
  // The whole row is the button, so a tap on the words works as well as one on the sign.
  auto& button = art::Tappable(row).OnClick(settings, &SettingsController::OpenMusicAndEffectPanel);
  button.LookChanged
      .Subscribe([&] {
        // The signal does not say what changed, so the button is asked. Every change of look while
        // it is not held therefore counts as a release, and the release handler must bear being
        // called repeatedly.
        button.Held() ? settings.OnSoundPanelPointerDown() : settings.OnSoundPanelPointerUp();
      })
      .Detach();

  // The highlight is added first to lie behind the sign. The sign's image starts empty; the
  // controller gets both chevrons, down for the closed rows and up for the open ones.
  auto& sign = art::Stack(row).Size(52);
  const render::BoxStyle glow{.color = art::palette::kWell, .corners = render::kRound};
  settings.SoundSettingImage = ui::Add<ui::Box>(sign, "Highlight", glow).Fill().node();
  settings.SoundSettingButton = art::Image(sign, {});
  settings.SoundSettingCloseSprite = Sign(Icon::kChevronDown);
  settings.SoundSettingOpenSprite = Sign(Icon::kChevronUp);

  // Stands in the column right after the sound row, so it opens beneath it. The wide left padding
  // sets its two rows in from the row they belong to.
  auto& well = art::Well(column).Named("SoundSettingPanel").Gap(art::kTightGap);
  well.Padding({art::kWideGap + art::kGap, kRowGap, art::kScreenMargin, kRowGap});
  art::FadesIn(well);
  settings.SoundSettingPanel = well.node();
  // The field must be set before the next line, which reaches the row through it. The same holds
  // for the effects.
  settings.MusicSettingPanel = Captioned(art::Row(well), Icon::kMusic, "Music").node();
  AddSwitch(*settings.MusicSettingPanel, shell::AudioManager::kMusicSwitch);
  settings.EffectSettingPanel = Captioned(art::Row(well), Icon::kSparkle, "Effects").node();
  AddSwitch(*settings.EffectSettingPanel, shell::AudioManager::kEffectSwitch);
}

// The player's picture and name, which make way for the open sound rows.
class Portrait : public engine::Component {
 public:
  // AddAccount sets these three only after the component has been added. OnEnable and OnLateUpdate
  // use them without a check, so the panel must stay inactive until the building is done.
  engine::Handle<ui::Image> picture;
  engine::Handle<ui::Label> name;
  engine::Handle<Node> sound_rows;

 private:
  void OnEnable() override {
    const auto user = state::SignedInUser();
    // With nobody signed in, a null picture is passed rather than leaving the last player's avatar
    // unasked for.
    shell::CommonCanvasManager::Instance().ShowAvatar(*picture,
                                                      user ? user->AvatarImage() : nullptr);
  }

  void OnLateUpdate() override {
    const auto user = state::SignedInUser();
    // Read anew on each late update, so a changed name shows at once without reopening the panel.
    name->SetText(user ? shell::ShortName(user->GuestDisplayName()) : "");
    // The name's parent is the row that holds both picture and name, so one call hides or shows
    // the two. Moving the name into another container would change what is hidden.
    name->node().Parent()->SetActive(!sound_rows->ActiveSelf());
  }
};

void AddAccount(Node& column, SettingsController& settings) {
  auto& card = art::Card(column).Grow().Gap(kRowGap).Padding({art::kScreenMargin, kRowGap});
  // Placed on the card and not on the row it hides: on that row it would switch itself off with it
  // and could never bring it back.
  auto& portrait = card.node().Add<Portrait>();
  auto& who = art::Row(card).Margin({0, 0, 0, art::kTightGap});
  portrait.picture = art::Avatar(who, 104);
  portrait.name = art::Heading(who).Wrapped().MaxHeight(104);
  // Set by AddSoundOptions, which must therefore run before this.
  portrait.sound_rows = settings.SoundSettingPanel;

  auto& id = art::Column(card, 0);
  art::Caption(id, "Account ID");
  settings.AccountId = art::Heading(id).Named("AccountId").FontSize(art::kCaptionSize);

  auto& buttons = art::Row(card);
  settings.EditGuestNameButton =
      art::SmallButton(buttons, "Change name", art::Tone::kSecondary, Icon::kEdit)
          .OnClick(settings, &SettingsController::EditGuestName)
          .node();
  // A row of its own, so that the pill, Login and Logout can be shown or hidden together through
  // LoginParent. Both buttons are built whatever the player's state, and each is also handed over
  // singly.
  auto& login = art::Row(buttons);
  settings.LoginParent = login.node();
  settings.LoginText = art::Pill(login, {}, art::Tone::kSecondary);
  settings.FBLoginButton =
      art::SmallButton(login, "Login", art::Tone::kSecondary, Icon::kLogin)
          .OnClick([] { shell::MenuButtonController::Instance().OpenLoginPanel(); })
          .node();
  settings.LogoutButton = art::SmallButton(login, "Logout", art::Tone::kDanger, Icon::kLogout)
                              .OnClick(settings, &SettingsController::Logout)
                              .node();
}

void AddHelp(Node& column, SettingsController& settings) {
  // Each row differs only in its icon, its words and the controller's method it calls. The rows
  // appear in the order of the calls below and share the column's height evenly.
  const auto add = [&](Icon icon, std::string text, void (SettingsController::*open)()) {
    auto& row = OptionRow(column, icon, std::move(text)).Grow();
    art::Image(row, Icon::kChevronRight).ink = art::palette::kGrey;
    art::Tappable(row).OnClick(settings, open);
  };
  add(Icon::kSchool, "How To Play", &SettingsController::OpenTutorial);
  add(Icon::kHelp, "F.A.Q", &SettingsController::OnFAQ);
  add(Icon::kMail, "Help and support", &SettingsController::OpenHelpAndSupport);
  add(Icon::kPrivacy, "Legal/Privacy", &SettingsController::OnLegal);
  add(Icon::kList, "Terms & Condition", &SettingsController::OnTnC);
}

}  // namespace

SettingsController& BuildSettings(Node& panel) {
  auto& settings = panel.Add<SettingsController>();
  // Unlike the back key, these do not stop at the open sound rows.
  const auto leave = [&settings] {
    // Has to come first: with the sound rows still open, the step back would close only those and
    // leave the settings on screen.
    settings.DisableSoundSettingPanel();
    shell::MenuController::Instance().OnBackButtonClick();
  };
  // A click on the panel around the card leaves the settings just as the crosses do.
  ui::PointerEvents::Of(panel).Clicked.Subscribe(leave).Detach();

  auto& card = art::Dialog(panel, "Settings", art::kWideDialogWidth).Height(620).Gap(kRowGap);
  settings.CloseButton = card.CloseButton().OnClick(leave).node();
  BackCorner(card).OnClick(leave);

  auto& halves = art::Row(card, art::kScreenMargin).Grow().AlignItems(ui::Align::kStretch);
  auto& left = art::Column(halves, kRowGap).Width(470);
  // Comes before the account, which takes the node of the sound rows from the settings.
  AddSoundOptions(left, settings);
  AddSwitch(OptionRow(left, Icon::kAlert, "Notifications"),
            shell::ToggleButton::kPushNotificationSwitch);
  AddAccount(left, settings);
  AddHelp(art::Column(halves, kRowGap).Grow(), settings);

  auto& foot = art::Row(card).Justify(ui::Align::kStretch).Padding({art::kTightGap, 0});
  // Both captions are made without text and handed over; the row's stretch sets them at its two
  // ends.
  settings.CompanyName = art::Caption(foot).Wrapped(false);
  settings.Version = art::Caption(foot).Wrapped(false);
  return settings;
}

}  // namespace scenes
