/*
 * Holds the run's settings in references that RunState hands out with their built-in values, and
 * overwrites them in two steps. UseDeploymentLinks first derives the links from the deployment,
 * and Apply then lays the server's values over them; in the other order the deployment's links
 * would replace the server's. Device facts, host names and paths are not kept here but asked of
 * their services at each call.
 */
#include "state/app_data.h"

#include <cstdlib>

#include "base/run_state.h"
#include "base/service.h"
#include "platform/device.h"
#include "platform/server_settings.h"
#include "records/game_stuff.h"

namespace state {
namespace {

using base::RunState;
using records::StoreOptions;

platform::Device& Device() { return base::Use<platform::Device>(); }

// Returns a copy, and a default-constructed one when no ServerSettings is registered, so callers
// need no null check.
platform::ServerSettings Deployment() {
  const auto* given = base::Find<platform::ServerSettings>();
  return given ? *given : platform::ServerSettings{};
}

// For settings whose built-in text must outlast a server that sends none: an empty ShareSubject
// leaves Share_Subject at "Tazumo".
void ReplaceUnlessEmpty(std::string& setting, const std::string& value) {
  if (!value.empty()) setting = value;
}

}  // namespace

// The links start empty and stay so until UseDeploymentLinks or Apply fills them.
std::string& AppData::SUPPORT_URL = RunState<std::string>();
std::string& AppData::TUTORIAL_URL = RunState<std::string>();
std::string& AppData::INVITE_URL = RunState<std::string>();
std::string& AppData::LEGAL_URL = RunState<std::string>();
std::string& AppData::TnC_URL = RunState<std::string>();
std::string& AppData::FAQ_URL = RunState<std::string>();
std::string& AppData::GAME_ICON_URL_FOR_FB_POST = RunState<std::string>();

std::string& AppData::SHARING_APP =
    RunState<std::string>("facebook,twitter,gmail,whatsapp,messenger,messaging,android.talk");
std::string& AppData::Share_Subject = RunState<std::string>("Tazumo");
std::string& AppData::Share_Text = RunState<std::string>("Play this awesome game. Get it at:");
std::string& AppData::Share_Url = RunState<std::string>();

// These numbers hold until the first Apply, which takes the server's values unchecked: a
// ChallengeCost of 0 replaces the 10.
int& AppData::CHALLENGE_COST = RunState(10);
int& AppData::RefillTime = RunState(20);
int& AppData::FBLoginGems = RunState(10);
int& AppData::WorldUnlockGems = RunState(15);
std::vector<StoreOptions>& AppData::AVAILABLE_STORE_TABS =
    RunState(std::vector{StoreOptions::Lives, StoreOptions::Hints, StoreOptions::Gems});
bool& AppData::RetutnLife = RunState(false);

bool& AppData::CanShowLoginButton = RunState(false);
bool& AppData::ShowCreateLevelButton = RunState(false);
bool& AppData::ShowCommunityLevelButton = RunState(false);
bool& AppData::IsPaidUser = RunState(false);

bool& AppData::IsNewWorldAvailable = RunState(false);
std::string& AppData::NewWorldAvailableMessage = RunState<std::string>();
std::string& AppData::NewWorldAvailableTitle = RunState<std::string>();
std::string& AppData::GameUpdateUrl = RunState<std::string>();

std::string& AppData::VideoRewardUnitId = RunState<std::string>();
std::string& AppData::KettoVideoRewardUnitId = RunState<std::string>();
std::string& AppData::LocalNotificationTitle = RunState<std::string>("TAZU");

// Apply leaves this flag alone, so a second login within the same run does not raise it again.
bool& AppData::isFirstLogin = RunState(true);

std::string AppData::DEVICE_VENDOR_NAME() { return Device().Info().name; }
std::string AppData::DEVICE_MODEL_NAME() { return Device().Info().model; }
std::string AppData::DEVICE_OS_VERSION() { return Device().Info().operating_system; }

std::string AppData::HOST_GUEST() { return Deployment().GuestDomain(); }
std::string AppData::HOST_FACEBOOK() { return Deployment().domain; }
std::string AppData::HOST_GOOGLE() { return Deployment().GoogleDomain(); }
std::string AppData::MAINTENANCE_CHECK_LINK() { return Deployment().maintenance_url; }
std::string AppData::COMPANY_NAME() { return Deployment().domain; }

// getenv gives null for a variable that is not set, and a std::string must not be built from null.
std::string AppData::ATTRIBUTION_DEV_KEY() {
  const char* key = std::getenv("TAZUMO_ATTRIBUTION_KEY");
  return key ? key : "";
}

// Nothing is put between the two parts, which is why the name brings its own slash: "/UserData" is
// appended as it stands.
std::string AppData::DataPath(std::string_view name) { return Device().DataFolder().append(name); }

// The support address needs just the domain and is set in any case. The page names are appended
// directly to help_url, so that has to end in a slash. Without a help_url the other links keep
// what they had.
void AppData::UseDeploymentLinks() {
  const auto deployment = Deployment();
  SUPPORT_URL = "support@" + deployment.domain;
  const std::string& site = deployment.help_url;
  if (site.empty()) return;
  TUTORIAL_URL = site + "tutorial";
  FAQ_URL = site + "faq";
  LEGAL_URL = site + "legal";
  TnC_URL = site + "terms";
  // Share_Url is the one link here that Apply keeps when the server sends an empty text; the other
  // two are then emptied.
  INVITE_URL = Share_Url = GAME_ICON_URL_FOR_FB_POST = site;
}

// The links are assigned without a test, so an empty FaqURL clears the FAQ_URL that
// UseDeploymentLinks had set. A new setting that must keep its earlier value has to go through
// ReplaceUnlessEmpty.
void AppData::Apply(const records::GameStuff& stuff) {
  SUPPORT_URL = stuff.SupportURL;
  TUTORIAL_URL = stuff.TutorialURL;
  INVITE_URL = stuff.InviteURL;
  FAQ_URL = stuff.FaqURL;
  LEGAL_URL = stuff.LegalURL;
  TnC_URL = stuff.TnCURL;
  GAME_ICON_URL_FOR_FB_POST = stuff.GameIconUrlForFBPost;

  ReplaceUnlessEmpty(SHARING_APP, stuff.AppsToShareWith);
  ReplaceUnlessEmpty(Share_Subject, stuff.ShareSubject);
  ReplaceUnlessEmpty(Share_Text, stuff.ShareText);
  ReplaceUnlessEmpty(Share_Url, stuff.ShareURL);

  CHALLENGE_COST = stuff.ChallengeCost;
  RefillTime = stuff.RefillTime;
  FBLoginGems = stuff.FBLoginGems;
  WorldUnlockGems = stuff.WorldUnlockIosGems;
  AVAILABLE_STORE_TABS = stuff.StoreTabs;
  RetutnLife = stuff.ReturnLifeOnWin;

  CanShowLoginButton = stuff.ShowLoginButton;
  ShowCreateLevelButton = stuff.ShowCreateLevelButton;
  ShowCommunityLevelButton = stuff.ShowCommunityLevelButton;
  IsPaidUser = stuff.IsPaidUser;

  IsNewWorldAvailable = stuff.IsNewWorldAvailable;
  NewWorldAvailableMessage = stuff.NewWorldAvailableMessage;
  NewWorldAvailableTitle = stuff.NewWorldAvailableTitle;
  GameUpdateUrl = stuff.GameUpdateUrl;

  VideoRewardUnitId = stuff.VideoRewardUnitId;
  KettoVideoRewardUnitId = stuff.KettoVideoRewardUnitId;
  LocalNotificationTitle = stuff.LocalNotificationTitle;
}

}  // namespace state
