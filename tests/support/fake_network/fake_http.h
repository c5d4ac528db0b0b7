#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/service.h"
#include "platform/http.h"

namespace support {

// The web while it lives. An address that is not served fails at once.
class FakeHttp : public platform::Http {
 public:
  void Serve(const std::string& url, std::string body);
  // Requests for `url` get no answer until their time-out has passed on the monotonic clock.
  void Stall(const std::string& url) { stalled_.insert(url); }

  // Nothing here takes real time, so there is never anything to wait for.
  bool IsBusy() override { return false; }

  std::vector<std::string> requested;

 private:
  std::unique_ptr<platform::HttpRequest> Start(const std::string& url,
                                               const platform::HttpLimits& limits) override;

  std::map<std::string, std::string> pages_;
  std::set<std::string> stalled_;
  base::Provided<platform::Http> provided_{*this};
};

}  // namespace support
