#include "session/vcard_manager.h"

#include <algorithm>
#include <deque>
#include <utility>

#include "base/run_state.h"

namespace session {
namespace {

using Queue = std::deque<records::VCardGetData>;

Queue& waiting = base::RunState<Queue>();
bool& fetching = base::RunState(false);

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
  if (fetching || waiting.empty() || !OnGetVCard.HasSubscribers()) return;
  fetching = true;
  const records::VCardGetData request = std::move(waiting.front());
  waiting.pop_front();
  OnGetVCard.Raise(request);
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
