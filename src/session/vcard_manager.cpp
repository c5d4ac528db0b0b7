#include "session/vcard_manager.h"

#include <algorithm>
#include <deque>
#include <utility>

#include "base/log.h"
#include "base/run_state.h"

namespace session {
namespace {

using Queue = std::deque<records::VCardGetData>;

Queue& waiting = base::RunState<Queue>();
bool& fetching = base::RunState(false);
bool& handing_out = base::RunState(false);

void FinishFetch(const Queue::iterator& duplicate) {
  if (duplicate != waiting.end()) waiting.erase(duplicate);
  fetching = false;
  VCardManager::GetNextVCard();
}

}  // namespace

void VCardManager::GetVCard(std::string user_id, std::string hash, std::string domain,
                            bool insert) {
  GetVCard({std::move(user_id), std::move(hash), std::move(domain)}, insert);
}

void VCardManager::GetVCard(records::VCardGetData request, bool insert) {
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
    fetching = true;
    if (!base::Guarded("Fetching a card", [&] { OnGetVCard.Raise(request); })) fetching = false;
  }
  handing_out = false;
}

void VCardManager::OnVcardRetrieved(const std::string& user_id) {
  FinishFetch(std::ranges::find(waiting, user_id, &records::VCardGetData::UserId));
}

void VCardManager::OnVcardRetrieved(const records::VCardGetData& request) {
  FinishFetch(std::ranges::find(waiting, request));
}

bool VCardManager::IsGettingVCard() { return fetching; }

void VCardManager::Clear() {
  waiting.clear();
  fetching = false;
}

}  // namespace session
