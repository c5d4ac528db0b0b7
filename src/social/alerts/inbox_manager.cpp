#include "social/alerts/inbox_manager.h"

#include "engine/ui/label.h"

namespace social {
namespace {

using engine::Node;

constexpr int kSampleRows = 4;
constexpr int kGemsPerRow = 50;

void Write(Node& row, std::string_view label, const std::string& text, int number) {
  row.Child(label).Get<ui::Label>().SetText(text + std::to_string(number));
}

Node& AddSample(Node& container, const engine::Template& source, const std::string& name, int i) {
  Node& row = container.Instantiate(source);
  row.name = name + std::to_string(i);
  Write(row, "UserName", "Name_", i);
  Write(row, "Level", "Level - ", i);
  Write(row, "UserGems", "Gems - ", i * kGemsPerRow);
  return row;
}

}  // namespace

void InboxManager::OnCreate() {
  AddChallengeRequests();
  AddLiveRequests();
}

void InboxManager::AddChallengeRequests() {
  for (int i = 0; i < kSampleRows; ++i) {
    Node& row = AddSample(*ChallengesContainer, challenge_row, "Challenge_Request_", i);
    Write(row, "Message", "Test Message number - ", i + 1);
  }
}

void InboxManager::AddLiveRequests() {
  for (int i = 0; i < kSampleRows; ++i) AddSample(*LivesContainer, life_row, "Lives_Request_", i);
}

}  // namespace social
