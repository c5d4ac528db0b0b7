/*
 * Runs HTTP POSTs on one transfer thread that drives a libcurl multi handle. Post and Abort only
 * queue their wishes under the lock and wake that thread; its loop takes the queues over, moves
 * the transfers on, completes those that ended and sleeps until there is more to do. A transfer's
 * stage, guarded by the same lock, decides whether an abort can drop it, must have it removed or
 * has to wait for its completion. The completion itself runs without the lock, so it may post or
 * abort in turn.
 */
#include "platform/http_post.h"

#include <curl/curl.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <new>
#include <thread>
#include <utility>
#include <vector>

#include "base/log.h"
#include "platform/curl_setup.h"

namespace platform {
namespace {

using Outcome = HttpPostResult::Outcome;

constexpr const char* kProtocols = "http,https";
// Only the longest sleep: network activity, libcurl's own timers and curl_multi_wakeup all end it
// sooner.
constexpr int kIdlePollMs = 1000;

// One exchange, shared by its handle and the transfer thread. Its fields past `easy` belong to the
// transfer thread while it runs; `stage` and `aborted` to whoever holds the poster's lock.
struct Transfer {
  // Stages only move forward. A waiting transfer is in adding_, a running one in running_, a
  // completing one is inside its callback, and an ended one will not call back any more.
  enum class Stage { kWaiting, kRunning, kCompleting, kEnded };

  Transfer(HttpPostRequest request, HttpPoster::Completion done)
      : request(std::move(request)), done(std::move(done)) {
    if (!easy) throw std::bad_alloc();
  }
  ~Transfer() {
    // The handle goes before the header list, because libcurl keeps a pointer to the list and not
    // a copy.
    curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* receiver) {
    auto& transfer = *static_cast<Transfer*>(receiver);
    if (transfer.result.body.size() + count > transfer.request.max_reply_bytes) {
      return CURL_WRITEFUNC_ERROR;
    }
    transfer.result.body.append(bytes, count);
    return count;
  }

  template <class T>
  void Set(CURLoption option, T value) {
    curl_easy_setopt(easy, option, value);
  }

  void Prepare() {
    const std::string type = "Content-Type: " + request.content_type;
    headers = curl_slist_append(headers, type.c_str());
    // A large body would otherwise wait a second for a go-ahead that few servers send.
    headers = curl_slist_append(headers, "Expect:");
    Set(CURLOPT_URL, request.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, kProtocols);
    Set(CURLOPT_POST, 1L);
    // libcurl does not copy the body, so it must stay untouched in this transfer until the
    // exchange ends. The size is given separately, which lets the body contain zero bytes.
    Set(CURLOPT_POSTFIELDS, request.body.data());
    Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    Set(CURLOPT_HTTPHEADER, headers);
    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    Set(CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_WRITEFUNCTION, &Receive);
    Set(CURLOPT_WRITEDATA, this);
  }

  // Any reply counts as answered, so a 404 or 500 keeps its status and body. Redirects are not
  // followed either: a 302 arrives as an answer with status 302. Every other outcome carries an
  // error and no body.
  void Conclude(CURLcode code) {
    switch (code) {
      case CURLE_OK:
        result.outcome = Outcome::kAnswered;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &result.status);
        return;
      case CURLE_COULDNT_CONNECT:
      case CURLE_COULDNT_RESOLVE_HOST:
      case CURLE_COULDNT_RESOLVE_PROXY:
        result.outcome = Outcome::kConnectFailed;
        break;
      case CURLE_OPERATION_TIMEDOUT:
        result.outcome = Outcome::kTimedOut;
        break;
      default:
        result.outcome = Outcome::kFailed;
        break;
    }
    result.error = code == CURLE_WRITE_ERROR ? "The reply is too large" : curl_easy_strerror(code);
    result.body.clear();
  }

  HttpPostRequest request;
  HttpPoster::Completion done;
  CURL* easy = curl_easy_init();
  curl_slist* headers = nullptr;
  HttpPostResult result;
  Stage stage = Stage::kWaiting;
  bool aborted = false;
};

class CurlPoster;

class CurlPost : public HttpPost {
 public:
  CurlPost(CurlPoster& poster, std::shared_ptr<Transfer> transfer)
      : poster_(poster), transfer_(std::move(transfer)) {}
  // May block until a running completion returns, so whoever destroys a post must not hold a lock
  // which that completion needs.
  ~CurlPost() override { CurlPost::Abort(); }
  CurlPost(const CurlPost&) = delete;
  CurlPost& operator=(const CurlPost&) = delete;

  void Abort() override;

 private:
  CurlPoster& poster_;
  std::shared_ptr<Transfer> transfer_;
};

class CurlPoster : public HttpPoster {
 public:
  CurlPoster() {
    if (!multi_) throw std::bad_alloc();
    // The thread starts last, since Run uses the other members at once.
    thread_ = std::thread(&CurlPoster::Run, this);
  }

  ~CurlPoster() override {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    curl_multi_wakeup(multi_);
    // Only after the join may this thread touch running_ and the multi handle. The easy handles
    // are then taken out before their transfers are freed, and the multi handle goes last.
    thread_.join();
    for (auto& [easy, transfer] : running_) curl_multi_remove_handle(multi_, easy);
    running_.clear();
    curl_multi_cleanup(multi_);
  }

  CurlPoster(const CurlPoster&) = delete;
  CurlPoster& operator=(const CurlPoster&) = delete;

  std::unique_ptr<HttpPost> Post(HttpPostRequest request, Completion done) override {
    auto transfer = std::make_shared<Transfer>(std::move(request), std::move(done));
    // Done before the transfer is queued, while no other thread can see it.
    transfer->Prepare();
    {
      const std::lock_guard lock(mutex_);
      adding_.push_back(transfer);
    }
    // A wake-up sent while the thread is not polling is kept for its next poll, so a post queued
    // in between does not sit out the idle time.
    curl_multi_wakeup(multi_);
    return std::make_unique<CurlPost>(*this, std::move(transfer));
  }

  void Abort(const std::shared_ptr<Transfer>& transfer) {
    std::unique_lock lock(mutex_);
    transfer->aborted = true;
    switch (transfer->stage) {
      case Transfer::Stage::kEnded:
        return;
      case Transfer::Stage::kWaiting:
        // libcurl has not seen this one yet, so it can end here without the transfer thread.
        std::erase(adding_, transfer);
        transfer->stage = Transfer::Stage::kEnded;
        return;
      case Transfer::Stage::kRunning:
        // Only the transfer thread may take a handle out of the multi handle, so the removal is
        // queued for TakeChanges.
        removing_.push_back(transfer);
        curl_multi_wakeup(multi_);
        break;
      case Transfer::Stage::kCompleting:
        break;
    }
    // The transfer thread never waits for itself, and a completion that aborts its own post has
    // already begun.
    if (std::this_thread::get_id() == thread_.get_id()) return;
    // The wait releases the lock, which TakeChanges and Complete need in order to end the
    // transfer.
    changed_.wait(lock, [&] { return transfer->stage == Transfer::Stage::kEnded; });
  }

 private:
  void Run() {
    while (TakeChanges()) {
      int running = 0;
      curl_multi_perform(multi_, &running);
      int left = 0;
      while (const CURLMsg* message = curl_multi_info_read(multi_, &left)) {
        if (message->msg == CURLMSG_DONE) Complete(message->easy_handle, message->data.result);
      }
      curl_multi_poll(multi_, nullptr, 0, kIdlePollMs, nullptr);
    }
  }

  // Adds and removes what the other threads asked for. False once stopping.
  bool TakeChanges() {
    const std::lock_guard lock(mutex_);
    if (stopping_) return false;
    for (auto& transfer : std::exchange(adding_, {})) {
      curl_multi_add_handle(multi_, transfer->easy);
      transfer->stage = Transfer::Stage::kRunning;
      running_.emplace(transfer->easy, std::move(transfer));
    }
    for (auto& transfer : std::exchange(removing_, {})) {
      // A transfer can be queued twice by two aborts, or have ended in Complete since it was
      // queued. Its handle is already out by then.
      if (transfer->stage != Transfer::Stage::kRunning) continue;
      curl_multi_remove_handle(multi_, transfer->easy);
      transfer->stage = Transfer::Stage::kEnded;
      running_.erase(transfer->easy);
    }
    changed_.notify_all();
    return true;
  }

  void Complete(CURL* easy, CURLcode code) {
    const auto found = running_.find(easy);
    if (found == running_.end()) return;
    // This reference keeps the transfer alive through its completion, which may destroy the post
    // that shares it.
    const std::shared_ptr<Transfer> transfer = std::move(found->second);
    running_.erase(found);
    curl_multi_remove_handle(multi_, easy);
    {
      const std::lock_guard lock(mutex_);
      // The lock settles the race with Abort: an earlier abort suppresses the completion, a later
      // one finds kCompleting and waits for it.
      const bool aborted = transfer->aborted;
      transfer->stage = aborted ? Transfer::Stage::kEnded : Transfer::Stage::kCompleting;
      if (aborted) return changed_.notify_all();
    }
    transfer->Conclude(code);
    base::Guarded("Completing an HTTP post",
                  [&] { transfer->done(std::exchange(transfer->result, {})); });
    const std::lock_guard lock(mutex_);
    // Set only after the completion has returned, because Abort on another thread takes this stage
    // as its leave to go on.
    transfer->stage = Transfer::Stage::kEnded;
    changed_.notify_all();
  }

  // While the transfer thread runs, other threads may call nothing but curl_multi_wakeup on this.
  CURLM* multi_ = curl_multi_init();
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::shared_ptr<Transfer>> adding_;
  std::vector<std::shared_ptr<Transfer>> removing_;
  bool stopping_ = false;
  // The transfer thread's own.
  std::map<CURL*, std::shared_ptr<Transfer>> running_;
  std::thread thread_;
};

void CurlPost::Abort() { poster_.Abort(transfer_); }

}  // namespace

std::unique_ptr<HttpPoster> MakeDesktopHttpPoster() {
  InitialiseCurl();
  return std::make_unique<CurlPoster>();
}

}  // namespace platform
