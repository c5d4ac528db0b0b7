#include "social/leaderboard/infinite_list_populator_leader_board.h"

#include <algorithm>

#include "base/log.h"
#include "base/numbers.h"
#include "engine/ui/label.h"
#include "hub/main_app.h"
#include "social/leaderboard/ranking.h"

namespace social {

void InfiniteListPopulatorLeaderBoard::OnEnable() {
  LeaderBoardItemOwner::OnEnable();
  Listen(hub::Hub().OnLeaderBoardError, [this] { waitingAnim->SetActive(false); });
  waitingAnim->SetActive(true);
  hub::Hub().getLeaderBoard();
}

void InfiniteListPopulatorLeaderBoard::OnDisable() { waitingAnim->SetActive(false); }

void InfiniteListPopulatorLeaderBoard::OnLeaderBoardSuccess(const records::FriendList& friends) {
  waitingAnim->SetActive(false);
  StartRoutine(StartDemo(friends));
}

engine::Routine InfiniteListPopulatorLeaderBoard::StartDemo(records::FriendList friends) {
  co_await engine::NextFrame();
  InitTableView(RankedBy(&records::Friend::Money, std::move(friends)), {}, 0);
}

void InfiniteListPopulatorLeaderBoard::InitTableView(records::FriendList entries,
                                                     std::vector<int> sections,
                                                     int start_position) {
  if (!row_template) return base::LogError("The leaderboard's row template is not assigned");
  originalData = std::move(entries);
  wanted_sections_ = std::move(sections);
  startIndex = std::max(start_position, 0);
  PlaceSections();
  RefreshPool();
  for (int slot = 0; slot < poolSize && base::HasIndex(dataList, startIndex + slot); ++slot) {
    Bind(slot, startIndex + slot);
  }
  table->Height(static_cast<float>(dataTracker.size()) * cellHeight);
}

void InfiniteListPopulatorLeaderBoard::RefreshTableView() {
  if (originalData.empty()) {
    base::LogWarning("InfiniteListPopulator.InitTableView() trying to refresh with no data");
  }
  InitTableView(originalData, wanted_sections_, startIndex);
}

void InfiniteListPopulatorLeaderBoard::PlaceSections() {
  dataList =
      sections_.Place<std::shared_ptr<records::Friend>>(originalData, wanted_sections_, nullptr);
}

void InfiniteListPopulatorLeaderBoard::RefreshPool() {
  table->node().DestroyChildren();
  dataTracker.clear();
  itemsPool.assign(poolSize, nullptr);
  for (int slot = 0; slot < poolSize; ++slot) Replace(slot, row_template);
}

// Puts a new, hidden element into that slot.
void InfiniteListPopulatorLeaderBoard::Replace(int slot, const engine::Template& source) {
  if (itemsPool[slot]) itemsPool[slot]->node().Destroy();
  engine::Node& made = table->node().Instantiate(source);
  made.name = "Friend_LDR_" + std::to_string(slot);
  made.SetActive(false);
  itemsPool[slot] = made.Get<LeaderBoardElement>();
  itemsPool[slot]->itemNumber = slot;
  itemsPool[slot]->listPopulator = this;
}

// Has that slot show what stands at `position`, as a row or as a header.
void InfiniteListPopulatorLeaderBoard::Bind(int slot, int position) {
  const auto& person = dataList[position];
  const bool is_row = itemsPool[slot]->node().Find<LeaderBoardItem>() != nullptr;
  if (is_row != (person != nullptr)) Replace(slot, person ? row_template : section_template);

  engine::Node& element = itemsPool[slot]->node();
  itemsPool[slot]->itemDataIndex = position;
  dataTracker[position] = slot;
  element.SetLocalPosition({0, static_cast<float>(startIndex - position) * cellHeight, 0});
  element.SetActive(true);
  if (person) {
    element.Get<LeaderBoardItem>().Show(person);
  } else {
    element.name = "item" + std::to_string(position);
    element.Get<InfiniteSectionBehaviorLeaderBoard>().title->SetText(
        GetTitleForSection(sections_.Before(position) + 1));
  }
}

LeaderBoardElement* InfiniteListPopulatorLeaderBoard::ElementAt(int position) const {
  const auto found = dataTracker.find(position);
  return found == dataTracker.end() ? nullptr : itemsPool[found->second].get();
}

void InfiniteListPopulatorLeaderBoard::ItemIsInvisible(int itemNumber) {
  if (std::ssize(dataList) <= poolSize || !base::HasIndex(itemsPool, itemNumber)) return;
  const int position = itemsPool[itemNumber]->itemDataIndex;
  RecycleBehind(position, +1);
  RecycleBehind(position, -1);
}

// If the view lies in `direction` from `position`, sends the rows far behind it on ahead.
void InfiniteListPopulatorLeaderBoard::RecycleBehind(int position, int direction) {
  const LeaderBoardElement* ahead = ElementAt(position + direction);
  if (!ahead || !ahead->verifyVisibility()) return;
  for (int from = position - direction * (extraBuffer / 2); ElementAt(from); from -= direction) {
    const int to = from + direction * poolSize;
    if (ElementAt(from)->verifyVisibility() || !base::HasIndex(dataList, to)) continue;
    Bind(dataTracker.extract(from).mapped(), to);
  }
}

void InfiniteListPopulatorLeaderBoard::itemIsPressed(int position, bool isDown) {
  const int index = GetRealIndexForItem(position);
  base::LogInfo("Pressed down item {} {}", index, isDown ? "True" : "False");
  InfiniteItemIsPressedEvent.Raise(index, isDown);
}

void InfiniteListPopulatorLeaderBoard::itemClicked(int position) {
  const int index = GetRealIndexForItem(position);
  base::LogInfo("Clicked item {}", index);
  InfiniteItemIsClickedEvent.Raise(index);
}

}  // namespace social
