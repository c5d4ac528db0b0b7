/*
 * Shows a long list of friends through a pool of poolSize rows. StartDemo gathers and filters the
 * friends, InitTableViewImp lays them out with null entries where headers go and fills the first
 * rows, and FollowScroll then hands rows that left the view to entries that came into it. Two
 * kinds of index are in use: list indices count the headers, data indices do not, and sections_
 * converts between them. Move and FollowScroll find rows through dataTracker, from list index to
 * pool slot, so it has to agree with itemsPool.
 */
#include "cardtable/invite/infinite_list_populator.h"
#include "engine/scene/find.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"
#include "base/unicode.h"
#include "cardtable/dialog_manager.h"
#include "cardtable/invite/infinite_item_behavior.h"
#include "cardtable/invite/invite_friend_dialog.h"
#include "cardtable/table_resources.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_input.h"
#include "hub/main_app.h"
#include "state/friend_store.h"
#include "state/util/const.h"

namespace cardtable {
namespace {

constexpr auto kBeforeBuild = std::chrono::milliseconds(10);
constexpr auto kBeforeReposition = std::chrono::milliseconds(100);

// The invite dialog whose list this is, to read its choices.
const InviteFriendDialog* DialogOf(const DialogManager* dialogs) {
  if (!dialogs || !dialogs->inviteFriendsDialog) return nullptr;
  return dialogs->inviteFriendsDialog->Find<InviteFriendDialog>();
}

}  // namespace

void InfiniteListPopulator::OnEnable() {
  if (const engine::Node* node = engine::FindByName(state::Const::GO_DIALOGS)) {
    dialogues = node->Find<DialogManager>();
  }
  const TableResources* resources = TableResources::Find();
  if (const engine::Template* row = resources ? resources->Template("FriendItemprefab") : nullptr) {
    itemPrefab = *row;
  }
  if (searchField) searchField->SetText("");
  Restart(building_, StartDemo(""));
}

void InfiniteListPopulator::OnStart() {
  if (!itemPrefab) return base::LogWarning("InfiniteListPopulator:: itemPrefab is not assigned");
  // The tag is known only once the template is built, so a throwaway node is built to read it.
  // InitTableViewImp turns a row into a header only if it carries kItemTag, hence the warning.
  engine::Node probe(itemPrefab.name);
  itemPrefab.build(probe);
  if (probe.tag != kItemTag)
    base::LogWarning("InfiniteListPopulator:: itemPrefab tag should be listItem");
}

void InfiniteListPopulator::OnDisable() { tablePosition = engine::Vec3(0); }

void InfiniteListPopulator::searchFriends(std::string filter) {
  Restart(building_, StartDemo(std::move(filter)));
}

engine::Routine InfiniteListPopulator::StartDemo(std::string filter) {
  if (table) table->SetLocalPosition(engine::Vec3(0));
  // A new search is read from its top.
  if (scrollView) scrollView->ScrollTo(0);
  co_await engine::Wait(kBeforeBuild);
  const std::string wanted = base::SearchForm(base::Trim(filter));
  // Taken after the wait, with no co_await below, so the reference is not held across a
  // suspension.
  const records::FriendList& everyone = hub::Hub().FriendStore.RealBuddyList();
  records::FriendList data = state::FriendStore::GetGameFriends(everyone);
  const records::FriendList others = state::FriendStore::GetNonGameFriends(everyone);
  data.insert(data.end(), others.begin(), others.end());
  // Names and filter both go through SearchForm, so they compare in the same form. A filter of
  // blanks alone trims to nothing and keeps everyone.
  if (!wanted.empty()) {
    std::erase_if(data, [&wanted](const auto& person) {
      return !person || !base::Contains(base::SearchForm(person->FriendName()), wanted);
    });
  }
  InitTableViewImp(data, nullptr, 0);
  ShowWhyEmpty(wanted);
}

void InfiniteListPopulator::ShowWhyEmpty(const std::string& filter) {
  if (!emptyNotice) return;
  emptyNotice->node().SetActive(dataList.empty());
  const InviteFriendDialog* dialog = DialogOf(dialogues.get());
  if (!filter.empty()) {
    emptyNotice->SetText("Nobody by that name.");
  } else if (dialog && dialog->isLeaderboard) {
    emptyNotice->SetText("No ranking to show yet.");
  } else {
    emptyNotice->SetText("There is nobody to invite just now.");
  }
}

void InfiniteListPopulator::InitTableView(const records::FriendList& data,
                                          const std::vector<int>* sections, int start) {
  InitTableViewImp(data, sections, start);
}

void InfiniteListPopulator::RefreshTableView() {
  if (enableLog && originalData.empty()) {
    base::LogWarning("InfiniteListPopulator.InitTableView() trying to refresh with no data");
  }
  // A copy, because InitTableViewImp assigns wanted_sections_ from this argument. originalData
  // goes in as itself, and its self-assignment there changes nothing.
  const std::vector<int> wanted = wanted_sections_;
  InitTableViewImp(originalData, &wanted, startIndex);
}

void InfiniteListPopulator::SetSectionIndices(std::vector<int> sections) {
  numberOfSections = static_cast<int>(sections.size());
  wanted_sections_ = std::move(sections);
}

void InfiniteListPopulator::InitTableViewImp(const records::FriendList& data,
                                             const std::vector<int>* sections, int start) {
  RefreshPool();
  startIndex = std::max(start, 0);
  dataTracker.clear();
  originalData = data;
  // Data indices, before each of which a header goes.
  wanted_sections_ = sections ? *sections : std::vector<int>{};
  // With data A, B, C and sections {0, 2} the list becomes null, A, B, null, C, with headers at 0
  // and 3.
  dataList = sections_.Place<std::shared_ptr<records::Friend>>(data, wanted_sections_, nullptr);
  sectionsIndices = sections_.Positions();
  numberOfSections = static_cast<int>(sectionsIndices.size());

  // Stops at the end of the list or of the pool, whichever comes first: from startIndex 2 with six
  // rows, list indices 2 to 7 take slots 0 to 5.
  for (int position = startIndex, slot = 0; base::HasIndex(dataList, position);
       ++position, ++slot) {
    engine::Node* row = GetItemFromPool(slot);
    if (!row) break;
    if (sections_.IsHeader(position) && row->tag == kItemTag) {
      InitSection(*row, position, slot);
    } else {
      InitListItemWithIndex(*row, position, slot);
    }
    // Read from the pool again, as `row` is destroyed when InitSection puts a header in its slot.
    if (enableLog && itemsPool[slot]) {
      base::LogInfo("{}::{}", itemsPool[slot]->name, itemsPool[slot]->tag);
    }
  }
  // As long as the whole list, so that the view scrolls to its end; the rows follow the view.
  if (table) {
    const int shown = std::max(static_cast<int>(dataList.size()) - startIndex, 0);
    ui::Rect::Of(*table).Height(static_cast<float>(shown) * cellHeight);
  }
  // The view may be scrolled already, since RefreshTableView does not return it to the top.
  FollowScroll();
  StartRoutine(LaterReposition());
}

engine::Routine InfiniteListPopulator::LaterReposition() {
  co_await engine::Wait(kBeforeReposition);
  RepositionList();
}

// A new pool; the rows of the last build go with it.
void InfiniteListPopulator::RefreshPool() {
  if (enableLog) base::LogInfo("REFRESH POOL SIZE:::{}", poolSize);
  for (const auto& row : itemsPool) {
    if (row) row->Destroy();
  }
  itemsPool.clear();
  if (!itemPrefab || !table) return;
  for (int slot = 0; slot < poolSize; ++slot) {
    engine::Node& row = table->Instantiate(itemPrefab);
    // Stays hidden until GetItemFromPool gives it out, so a list shorter than the pool shows no
    // spare rows.
    row.SetActive(false);
    row.name = "Friend" + std::to_string(slot);
    if (auto* entry = row.Find<InfiniteListEntry>()) {
      entry->itemNumber = slot;
      entry->listPopulator = this;
    }
    itemsPool.emplace_back(row);
  }
}

engine::Node* InfiniteListPopulator::GetItemFromPool(int slot) {
  if (!base::HasIndex(itemsPool, slot) || !itemsPool[slot]) return nullptr;
  itemsPool[slot]->SetActive(true);
  return itemsPool[slot].get();
}

void InfiniteListPopulator::Place(engine::Node& row, int listIndex) const {
  // Entries go downwards, so y falls as the index grows: startIndex 2, listIndex 5 and cellHeight
  // 100 give -300.
  row.SetLocalPosition({0, static_cast<float>(startIndex - listIndex) * cellHeight, 0});
}

void InfiniteListPopulator::InitSection(engine::Node& row, int listIndex, int slot) {
  ChangeItemToSection(row, listIndex, slot);
}

void InfiniteListPopulator::InitListItemWithIndex(engine::Node& row, int listIndex, int slot) {
  auto* item = row.Find<InfiniteItemBehavior>();
  if (!item || !dataList[listIndex]) return;
  item->itemDataIndex = listIndex;
  item->listPopulator = this;
  dataTracker[listIndex] = slot;
  PopulateListItemWithIndex(row, listIndex);
}

void InfiniteListPopulator::PopulateListItemWithIndex(engine::Node& row, int listIndex) {
  auto* item = row.Find<InfiniteItemBehavior>();
  const auto& person = dataList[listIndex];
  if (!item || !person) return;
  Place(row, listIndex);
  row.name = "Friend_" + person->FriendName();
  // Set before setUserImage(), which downloads by friendID, and before the check mark is looked up
  // below.
  item->friendJid = person->FriendJid();
  item->friendID = person->FriendId();
  if (item->checkMarkBG) item->checkMarkBG->SetActive(true);
  if (item->userName) item->userName->SetText(person->FriendName());
  constexpr float kOnline[] = {0.572f, 0.823f, 0.227f, 1};
  constexpr float kOffline[] = {0.91f, 0, 0, 1};
  const float* colour = kOffline;
  if (person->FriendJid()) {
    row.name += person->FriendJid()->Str();
    item->setUserImage(person->AvatarImage());
    hub::MainApp::PictureShown(*person);
    if (item->facebookIcon) item->facebookIcon->SetActive(false);
    if (person->IsOnline()) colour = kOnline;
  } else {
    // The icon is set on both branches, because the row may last have shown the other kind of
    // friend.
    if (item->facebookIcon) item->facebookIcon->SetActive(true);
    item->setUserImage();
  }
  item->setUserStatus(colour[0], colour[1], colour[2], colour[3]);
  // The check mark follows the friend, not the row.
  bool chosen = false;
  if (const InviteFriendDialog* dialog = DialogOf(dialogues.get())) {
    chosen = item->friendJid
                 ? std::ranges::find(dialog->selectedGameFriendJids, *item->friendJid) !=
                       dialog->selectedGameFriendJids.end()
                 : std::ranges::find(dialog->selectedNonGameFriendIDs, item->friendID) !=
                       dialog->selectedNonGameFriendIDs.end();
  }
  item->setSelected(chosen);
}

void InfiniteListPopulator::itemClicked(int listIndex) {
  // Listeners get a data index into originalData, which after a search holds only the matches.
  // With headers at 0 and 3, list index 4 is data index 2.
  const int index = GetRealIndexForItem(listIndex);
  if (enableLog) base::LogInfo("Clicked item {}", index);
  InfiniteItemIsClickedEvent.Raise(index);
}

void InfiniteListPopulator::itemIsPressed(int listIndex, bool isDown) {
  const int index = GetRealIndexForItem(listIndex);
  if (enableLog) base::LogInfo("Pressed down item {} {}", index, isDown ? "True" : "False");
  InfiniteItemIsPressedEvent.Raise(index, isDown);
}

engine::Node* InfiniteListPopulator::Tracked(int listIndex) const {
  const auto found = dataTracker.find(listIndex);
  if (found == dataTracker.end() || !base::HasIndex(itemsPool, found->second)) return nullptr;
  return itemsPool[found->second].get();
}

bool InfiniteListPopulator::IsVisible(int listIndex) const {
  const engine::Node* entry = Tracked(listIndex);
  const auto* behaviour = entry ? entry->Find<InfiniteListEntry>() : nullptr;
  return behaviour && behaviour->verifyVisibility();
}

// Needs a scrollView; InView and FollowScroll test for it first. With startIndex 0, cellHeight
// 100, table_top 0 and a scroll of 350, entry 5 gives 150.
float InfiniteListPopulator::TopInView(int listIndex) const {
  const ui::Rect* place = table ? table->Find<ui::Rect>() : nullptr;
  const float table_top = place ? place->placed().corner.y : 0;
  return table_top + static_cast<float>(listIndex - startIndex) * cellHeight -
         scrollView->Scrolled();
}

bool InfiniteListPopulator::InView(int listIndex) const {
  if (!scrollView) return true;
  const float top = TopInView(listIndex);
  // Touching an edge is not enough: in a view 600 long, a row with its top at 600 is out, and so
  // is one 100 high with its top at -100.
  return top < scrollView->ViewLength() && top + cellHeight > 0;
}

void InfiniteListPopulator::FollowScroll() {
  const int count = static_cast<int>(dataList.size());
  // Nothing moves when the pool covers the whole list. Past this test count - poolSize is above
  // startIndex, as std::clamp needs of its bounds, and cellHeight can be divided by.
  if (!scrollView || count - startIndex <= poolSize || cellHeight <= 0) return;
  // The pool's reach: from the first entry in view, or as far on as leaves no row idle.
  const int first = startIndex + static_cast<int>(std::floor(-TopInView(startIndex) / cellHeight));
  // With 20 entries, six rows, startIndex 0 and cellHeight 100, a table scrolled by 350 gives
  // first 3 and the range 3 to 8; scrolled by 1900, 19 is clamped to 14 and the range is 14 to 19.
  const int from = std::clamp(first, startIndex, count - poolSize);
  const int to = from + poolSize;
  std::vector<int> unshown;
  for (int listIndex = from; listIndex < to; ++listIndex) {
    if (!dataTracker.contains(listIndex)) unshown.push_back(listIndex);
  }
  // Collected first and moved afterwards, because Move adds to and erases from dataTracker, which
  // this loop walks.
  std::vector<int> beyond;
  for (const auto& [listIndex, slot] : dataTracker) {
    if (listIndex < from || listIndex >= to) beyond.push_back(listIndex);
  }
  // With 0 to 5 tracked and 3 to 8 wanted, entries 0, 1 and 2 go to 6, 7 and 8, and the rows for 3
  // to 5 are left alone.
  for (std::size_t i = 0; i < std::min(unshown.size(), beyond.size()); ++i) {
    Move(beyond[i], unshown[i]);
  }
}

engine::Routine InfiniteListPopulator::ItemIsInvisible(int slot) {
  while (isUpdatingList) co_await engine::NextFrame();
  isUpdatingList = true;
  if (std::ssize(dataList) > poolSize && base::HasIndex(itemsPool, slot) && itemsPool[slot]) {
    const auto* entry = itemsPool[slot]->Find<InfiniteListEntry>();
    const int at = entry ? entry->itemDataIndex : 0;
    // The next entry shows, so the rows behind are taken as passed: from extraBuffer / 2 entries
    // back, those out of view jump ahead by poolSize. The branch below mirrors this for the other
    // direction.
    if (Tracked(at + 1) && IsVisible(at + 1)) {
      for (int from = at - extraBuffer / 2; from >= 0 && Tracked(from); --from) {
        if (!IsVisible(from) && from + poolSize < std::ssize(dataList)) Move(from, from + poolSize);
      }
    }
    if (Tracked(at - 1) && IsVisible(at - 1)) {
      for (int from = at + extraBuffer / 2; from < std::ssize(dataList) && Tracked(from); ++from) {
        if (!IsVisible(from) && from - poolSize >= 0) Move(from, from - poolSize);
      }
    }
  }
  isUpdatingList = false;
}

// `from` must be tracked, or at() throws, and `to` should have no row yet, since dataTracker holds
// one slot for each index.
void InfiniteListPopulator::Move(int from, int to) {
  const int slot = dataTracker.at(from);
  dataTracker.erase(from);
  engine::Node* row = itemsPool[slot].get();
  if (!row) return;
  // Tested before the row's tag, because a header is built anew for its position even when the row
  // is a header already.
  if (sections_.IsHeader(to)) return ChangeItemToSection(*row, to, slot);
  if (row->tag == kSectionTag) return ChangeSectionToItem(*row, to, slot);
  PrepareListItemWithIndex(*row, to, slot);
}

// An entry made from `made` takes the slot of `old`, which goes; none without a template.
engine::Node* InfiniteListPopulator::Renew(engine::Node& old, const engine::Template& made,
                                           int slot) {
  // The old node goes even when no new one can be made; the slot is then left null. Callers must
  // go on with the returned node, not with `old`.
  old.Destroy();
  itemsPool[slot] = nullptr;
  if (!made || !table) return nullptr;
  engine::Node& entry = table->Instantiate(made);
  itemsPool[slot] = entry;
  return &entry;
}

// Whatever stood in the slot, a header takes its place.
void InfiniteListPopulator::ChangeItemToSection(engine::Node& row, int listIndex, int slot) {
  engine::Node* header = Renew(row, sectionPrefab, slot);
  if (!header) return;
  if (auto* section = header->Find<InfiniteSectionBehavior>()) {
    section->itemNumber = slot;
    section->itemDataIndex = listIndex;
    section->listPopulator = this;
    if (section->title) {
      section->title->SetText(GetTitleForSection(sections_.Before(listIndex) + 1));
    }
  }
  header->name = "item" + std::to_string(listIndex);
  Place(*header, listIndex);
  dataTracker[listIndex] = slot;
}

void InfiniteListPopulator::ChangeSectionToItem(engine::Node& header, int listIndex, int slot) {
  engine::Node* row = Renew(header, itemPrefab, slot);
  if (!row) return;
  if (auto* entry = row->Find<InfiniteListEntry>()) {
    // A fresh row has none of what RefreshPool gave the first ones, so its slot and populator are
    // set here.
    entry->itemNumber = slot;
    entry->listPopulator = this;
  }
  PrepareListItemWithIndex(*row, listIndex, slot);
}

void InfiniteListPopulator::PrepareListItemWithIndex(engine::Node& row, int listIndex, int slot) {
  // Recorded before the fill, which returns early on a null entry, so that FollowScroll can still
  // find the slot and move its row on.
  dataTracker[listIndex] = slot;
  InitListItemWithIndex(row, listIndex, slot);
}

}  // namespace cardtable
