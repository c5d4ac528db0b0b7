/*
 * Runs a stream listener and a web site around one game. Work on the game, whether it comes from
 * the owner of LocalServer or from the web site's picture requests, is handed to Listener::Run as
 * a task for the listener's thread. Results come back through locals that the task captures by
 * reference, which relies on Run returning after the task is done. Parts holds the pieces, and the
 * order of its members is the order in which they are built.
 */
#include "local_server/local_server.h"

#include "base/files.h"
#include "local_server/features/accounts.h"
#include "local_server/game.h"
#include "local_server/net/client_stream.h"
#include "local_server/net/listener.h"
#include "local_server/net/web_site.h"
#include "local_server/request.h"
#include "local_server/service.h"

namespace local_server {
namespace {

std::string DatabasePath(const std::string& data_dir) {
  // The folder has to exist before the database file can be opened in it.
  base::CreateFolders(data_dir);
  return data_dir + "/server.db";
}

}  // namespace

// The game is touched only on the listener's thread, so it needs no lock.
struct LocalServer::Parts final : WebContent {
  explicit Parts(const Options& options)
      : game{.data = LoadStartingData(options.starting_data_patch),
             .built_in_levels = options.built_in_levels,
             .domain = options.domain,
             .guests_are_social = options.social,
             .db = Database(DatabasePath(options.data_dir)),
             .lobby = Lobby("svc." + options.domain)},
        listener(options.port,
                 [this](Link& link) { return std::make_unique<ClientStream>(link, service); }),
        web(options.http_port, *this) {
    // The address is known once the web site exists, and is stored before the listener starts, so
    // that client streams find it filled in.
    game.web_address = web.Address();
    listener.Start();
  }

  bool InMaintenance() override { return service.InMaintenance(); }

  std::string PictureOfUser(const std::string& user_id) override {
    return Ask([&] { return ProfilePicture(game, user_id); });
  }

  std::string PictureWithHash(const std::string& hash) override {
    return Ask([&] { return UploadedPicture(game, hash); });
  }

  std::string Ask(const std::function<std::string()>& question) {
    std::string answer;
    // `answer` lives on the caller's stack. If Run returned before the task was done, the task
    // would write to a variable that is gone.
    listener.Run([&] { answer = question(); });
    return answer;
  }

  // Pushes a query, as `fill` writes it, to every player who is online.
  void Broadcast(std::string_view ns, std::string_view type,
                 const std::function<void(xmpp::XmlElement&)>& fill) {
    // Pushing and delivering in one task lets no other work on that thread come between them.
    // Online gives the available clients, so a player who is away now does not get the query
    // later.
    listener.Run([&] {
      for (const AccountId player : game.lobby.Online()) fill(game.lobby.Push(player, ns, type));
      game.lobby.Deliver();
    });
  }

  // The order matters: the service refers to the game, the listener's streams to the service, and
  // the web site's questions to the listener. Destruction runs the other way, so the web site goes
  // before the listener it asks, and the game goes last.
  Game game;
  Service service{game};
  Listener listener;
  WebSite web;
};

LocalServer::LocalServer(const Options& options) : parts_(std::make_unique<Parts>(options)) {}

// Defaulted here because unique_ptr needs the complete Parts to delete it.
LocalServer::~LocalServer() = default;

std::uint16_t LocalServer::port() const { return parts_->listener.port(); }

std::uint16_t LocalServer::http_port() const { return parts_->web.port(); }

std::string LocalServer::WebAddress() const { return parts_->web.Address(); }

std::string LocalServer::MaintenanceAddress() const { return WebAddress() + "/maintenance"; }

void LocalServer::SetMaintenance(bool in_maintenance) {
  parts_->listener.Run([&] { parts_->service.SetMaintenance(in_maintenance); });
}

void LocalServer::Announce(const AdminMessage& message) {
  parts_->Broadcast("vonsk:game:adminmessage", "set", [&](xmpp::XmlElement& query) {
    Put(query, "message", message.message);
    Put(query, "heading", message.heading);
    Put(query, "message_type", message.message_type);
    Put(query, "url_type", message.url_type);
    if (!message.url.empty()) Put(query, "url", message.url);
    Put(query, "block_game", message.block_game ? "true" : "false");
  });
}

void LocalServer::RequestPost(const std::string& text) {
  parts_->Broadcast("game:iq:fbpost", "set", [&](auto& query) { Put(query, "post", text); });
}

// Asks everyone online, with a former guest or without. A yes from a player who has none moves
// nothing, as FormerGuestOf gives 0.
void LocalServer::AskToMigrate(const std::string& question) {
  parts_->Broadcast("tazu:iq:asktomigrate", "result",
                    [&](auto& query) { Put(query, "message", question); });
}

// Tells the clients a number and stores nothing, since lives are counted on the device.
void LocalServer::SetLives(int count) {
  parts_->Broadcast("tazu:iq:getcurrentlives", "result",
                    [&](auto& query) { Put(query, "count", count); });
}

std::string LocalServer::TableDomain() const { return parts_->service.tables().TableDomain(); }

std::optional<std::string> LocalServer::PushFromTable(const std::string& stanza,
                                                      const std::string& player) {
  std::optional<std::string> id;
  parts_->listener.Run(
      [&] { id = parts_->service.tables().Push(parts_->game.lobby, player, stanza); });
  return id;
}

std::vector<std::string> LocalServer::AnswersToPush(const std::string& push_id) {
  std::vector<std::string> answers;
  parts_->listener.Run([&] { answers = parts_->service.tables().AnswersTo(push_id); });
  return answers;
}

std::vector<std::string> LocalServer::TableRequests() {
  std::vector<std::string> requests;
  parts_->listener.Run([&] {
    const auto& heard = parts_->service.tables().Requests();
    // The copy is made inside the task, so that the caller gets strings of its own and does not
    // read the tables from another thread.
    requests.assign(heard.begin(), heard.end());
  });
  return requests;
}

bool LocalServer::SetTableReply(const std::string& ns, std::optional<TableReply> reply) {
  bool set = false;
  // The task moves `reply` away, so it is good for one run.
  parts_->listener.Run([&] { set = parts_->service.tables().SetReply(ns, std::move(reply)); });
  return set;
}

void LocalServer::HoldTableReplies() {
  parts_->listener.Run([&] { parts_->service.tables().HoldReplies(true, parts_->game.lobby); });
}

void LocalServer::ReleaseTableReplies() {
  parts_->listener.Run([&] { parts_->service.tables().HoldReplies(false, parts_->game.lobby); });
}

}  // namespace local_server
