#include "session/vcard_manager.h"

#include <algorithm>
#include <deque>
#include <string>
#include <unordered_map>
#include <utility>

#include "base/log.h"
#include "base/run_state.h"

namespace session {
namespace {

using Queue = std::deque<records::VCardGetData>;

Queue& waiting = base::RunState<Queue>();
// How many requests for each card wait, so that a fetch that ends looks for a duplicate only when
// there is one: with thousands of friends the queue is long.
std::unordered_map<std::string, int>& waiting_for =
    base::RunState<std::unordered_map<std::string, int>>();
bool& fetching = base::RunState(false);
bool& handing_out = base::RunState(false);

void Left(const std::string& user_id) {
  const auto count = waiting_for.find(user_id);
  if (count != waiting_for.end() && --count->second <= 0) waiting_for.erase(count);
}

void FinishFetch(const Queue::iterator& duplicate) {
  if (duplicate != waiting.end()) {
    Left(duplicate->UserId);
    waiting.erase(duplicate);
  }
  fetching = false;
  VCardManager::GetNextVCard();
}

template <class Match>
void FinishFetch(const std::string& user_id, Match match) {
  FinishFetch(waiting_for.contains(user_id) ? std::ranges::find_if(waiting, match) : waiting.end());
}

}  // namespace

void VCardManager::GetVCard(std::string user_id, std::string hash, std::string domain,
                            bool insert) {
  GetVCard({std::move(user_id), std::move(hash), std::move(domain)}, insert);
}

void VCardManager::GetVCard(records::VCardGetData request, bool insert) {
  ++waiting_for[request.UserId];
  waiting.insert(insert ? waiting.begin() : waiting.end(), std::move(request));
  GetNextVCard();
}

void VCardManager::GetNextVCard() {
  // A fetch served from the cache ends inside the raise; the loop below then takes the next one,
  // so that a long queue does not become a deep recursion.
  if (std::exchange(handing_out, true)) return;
  while (!fetching && !waiting.empty() && OnGetVCard.HasSubscribers()) {
    const records::VCardGetData request = std::move(waiting.front());
    waiting.pop_front();
    Left(request.UserId);
    fetching = true;
    if (!base::Guarded("Fetching a card", [&] { OnGetVCard.Raise(request); })) fetching = false;
  }
  handing_out = false;
}

void VCardManager::OnVcardRetrieved(const std::string& user_id) {
  FinishFetch(user_id, [&](const records::VCardGetData& one) { return one.UserId == user_id; });
}

void VCardManager::OnVcardRetrieved(const records::VCardGetData& request) {
  FinishFetch(request.UserId, [&](const records::VCardGetData& one) { return one == request; });
}

bool VCardManager::IsGettingVCard() { return fetching; }

void VCardManager::Clear() {
  waiting.clear();
  waiting_for.clear();
  fetching = false;
}

}  // namespace session
