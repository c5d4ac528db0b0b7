#include "shell/store/characters_store.h"

#include <fmt/core.h>

#include "engine/ui/button.h"
#include "hub/main_app.h"
#include "shell/canvas/common_canvas_manager.h"
#include "shell/canvas/request_feedback.h"
#include "shell/services/audio_manager.h"
#include "shell/store/store_helper.h"

namespace shell {

void CharactersStore::OnCreate() {
  // The gems are gone by the time the answer comes, whether or not the page is still shown.
  ListenForLife(hub::Hub().OnBuyCharacterSuccess, &CharactersStore::OnBought);
  ListenForLife(hub::Hub().OnBuyCharacterError, [this](const std::string&) {
    buying_ = false;
    if (!pending_.empty()) pending_.pop_front();
  });
  // Whatever was on its way went down with the old connection.
  ListenForLife(hub::Hub().OnLoginSuccess, [this] { pending_.clear(); });
}

void CharactersStore::OnEnable() {
  // Should an answer never come, the page lets the player try again once it is opened anew.
  buying_ = false;
  Listen(hub::Hub().OnBuyCharacterError, ReportError);
}

void CharactersStore::OnStart() {
  characters_ = {{.World = 0, .Cost = 20, .IsDefault = true},
                 {.World = 0, .Cost = 20, .IsLocked = true},
                 {.World = 1, .Cost = 30, .IsLocked = true, .IsWorldLocked = true},
                 {.World = 1, .Cost = 40, .IsLocked = true, .IsWorldLocked = true}};
  for (int index = 0; index < std::ssize(characters_); ++index) {
    const int world = characters_[index].World;
    engine::Node& item = WorldContainers.at(world)->Instantiate(itemTemplate(index));
    item.name = fmt::format("Character_{}_{}", world, index);
    items_.emplace_back(item);
    ShowOwnership(index);
  }
}

void CharactersStore::OnDisable() {
  if (auto* canvas = CommonCanvasManager::Find()) canvas->IsPaywallHit = false;
}

void CharactersStore::ShowOwnership(int index) {
  const records::CharacterInformation& character = characters_[index];
  items_[index]->Child("LockBackground").SetActive(character.IsLocked);
  auto& button = items_[index]->Child("BuyButton").Get<ui::Button>().RemoveAllListeners();
  button.SetSelected(!character.IsLocked);
  if (character.IsLocked) {
    button.OnClick(*this, &CharactersStore::Buy, index);
    button.SetText(fmt::format("{} Gems", character.Cost));
  } else {
    button.SetText(character.IsDefault ? "Default" : "Select");
  }
}

void CharactersStore::Buy(int index) {
  AudioManager::Instance().PlayStoreBuyTap();
  if (characters_[index].IsWorldLocked) {
    return StoreHelper::FailureMessage(
        "Error",
        "Please unlock the world first, only then you can buy character of selected world");
  }
  // The answer names no character: a second purchase before it would be paid for and lost.
  if (buying_) return;
  buying_ = true;
  pending_.push_back(index);
  hub::Hub().BuyCharacter(characters_[index]);
}

void CharactersStore::OnBought() {
  buying_ = false;
  if (pending_.empty()) return;
  const int index = pending_.front();
  pending_.pop_front();
  characters_.at(index).IsLocked = false;
  ShowOwnership(index);
  StoreHelper::SuccessMessage("Purchase successful", "Character purchase is successful");
}

}  // namespace shell
