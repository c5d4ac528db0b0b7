#pragma once

#include <string>

#include "base/signal.h"
#include "records/vcard.h"

namespace session {

// The queue through which screens ask for avatars, so that one is fetched at a time. Whoever
// subscribes to OnGetVCard does the fetching and reports each outcome. Main thread only.
class VCardManager {
 public:
  // With `insert` the request goes ahead of all that are waiting.
  static void GetVCard(std::string user_id, std::string hash, std::string domain, bool insert);
  static void GetVCard(records::VCardGetData request, bool insert);
  // Hands out the first waiting request, unless one is being fetched or nobody would fetch it.
  static void GetNextVCard();

  // A fetch has ended. It also settles the first request for the same card that is still waiting.
  static void OnVcardRetrieved(const std::string& user_id);
  static void OnVcardRetrieved(const records::VCardGetData& request);
  static void OnVcardRetrieveError(const std::string& user_id) { OnVcardRetrieved(user_id); }
  static void OnVcardRetrieveError(const records::VCardGetData& request) {
    OnVcardRetrieved(request);
  }

  static bool IsGettingVCard();
  static void Clear();

  static inline base::Signal<records::VCardGetData> OnGetVCard;
};

}  // namespace session
