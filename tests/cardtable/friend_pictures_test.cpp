// The pictures of friends who do not play, fetched from a real web server of Debian's on loopback.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

#include "base/files.h"
#include "base/service.h"
#include "cardtable/invite/infinite_item_behavior.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "engine/scene/find.h"
#include "platform/server_settings.h"
#include "state/app_data.h"
#include "support/free_port.h"
#include "support/game/game_driver.h"
#include "support/temp_folder.h"

// The server's spawn passes this on, so timeout and lighttpd run with the test's own environment,
// PATH included. POSIX leaves its declaration to the program.
extern char** environ;

namespace cardtable {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr int kPictureSide = 50;
// The server ends by itself after this, whatever becomes of the test.
constexpr char kServerLife[] = "120";

// Tells whether a TCP connection to the port on loopback is accepted, and closes it at once
// without sending a request. Port and address go into the structure in network byte order, hence
// htons and htonl.
bool Answers(std::uint16_t port) {
  const int probe = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const bool open = connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  close(probe);
  return open;
}

// Debian's lighttpd, serving a folder on loopback for as long as it lives.
class WebServer {
 public:
  explicit WebServer(const support::TempFolder& folder) : port_(support::FreePort()) {
    const std::string conf = folder / "lighttpd.conf";
    base::ReplaceFile(conf, "server.document-root = \"" + (folder / "www") + "\"\n" +
                                "server.bind = \"127.0.0.1\"\n" +
                                "server.port = " + std::to_string(port_) + "\n" +
                                "server.errorlog = \"" + (folder / "error.log") + "\"\n" +
                                // A test changes an answer within the second.
                                "server.stat-cache-engine = \"disable\"\n" +
                                "mimetype.assign = (\".png\" => \"image/png\", \"\" => "
                                "\"application/json\")\n");
    // With -D lighttpd stays in the foreground, so timeout remains its parent, can end it when the
    // time is up, and passes a signal on to it.
    const char* argv[] = {"timeout", kServerLife, "lighttpd", "-D", "-f", conf.c_str(), nullptr};
    if (posix_spawnp(&id_, "timeout", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) {
      throw std::runtime_error("lighttpd cannot start");
    }
    // The spawn returns before the server listens, so the constructor polls the port: at most 200
    // waits of 20 ms, about four seconds.
    for (int tries = 0; tries < 200 && !Answers(port_); ++tries) std::this_thread::sleep_for(20ms);
  }
  // The signal goes to timeout, which hands it to lighttpd. Waiting afterwards reaps the process,
  // so no zombie is left behind.
  ~WebServer() {
    kill(id_, SIGTERM);
    waitpid(id_, nullptr, 0);
  }

  std::string Root() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

 private:
  std::uint16_t port_;
  pid_t id_ = 0;
};

// Each answer is a plain file at v2.1/<id>/picture below the server's root, so a test sets what
// the server says by writing a file. The game runs in real time against it, with its picture
// address pointed at the loopback port.
class FriendPicturesPeer : public testing::Test {
 protected:
  FriendPicturesPeer() {
    base::CreateFolders(www_ + "/v2.1");
    const render::Image picture =
        render::Texture::Asset("pictures/avatar.svg")->Pixels(kPictureSide / 96.f);
    base::ReplaceFile(www_ + "/p.png", render::EncodePng(picture));
    Answer("ok", R"({"data":{"url":")" + server_.Root() + R"(p.png"}})");
    // The server looks up a static file without its query, so this is the same p.png, but the
    // address now holds quotes that the record has to escape.
    Answer("quote", R"({"data":{"url":")" + server_.Root() + R"(p.png?who=\"me\""}})");
    Answer("local", R"({"data":{"url":"file:///etc/passwd"}})");
    Answer("missing_picture", R"({"data":{"url":")" + server_.Root() + R"(gone.png"}})");
    game.RunFor(1s);
  }

  // The file has no extension, so it is served under the "" entry of the MIME table, as JSON.
  // Calling this again for the same id replaces the answer.
  void Answer(const std::string& id, const std::string& json) {
    base::CreateFolders(www_ + "/v2.1/" + id);
    base::ReplaceFile(www_ + "/v2.1/" + id + "/picture", json);
  }

  // Asks for the friend's picture as a row of the invite list does, and waits for its record
  // to change.
  void Fetch(const std::string& id, std::chrono::milliseconds patience = 3s) {
    const std::string record = Folder() + "/" + id + ".txt";
    // With no record yet this is empty, so a record's first appearance counts as a change just as
    // a rewrite does.
    const auto before = base::ReadFile(record);
    // The node starts inactive so that the row has its friendID before it becomes active.
    engine::Node& node = engine::SceneRoot().AddInactiveChild("Row");
    auto& row = node.Add<InfiniteItemBehavior>();
    row.friendID = id;
    node.SetActive(true);
    game.Frame();
    row.setUserImage();
    // The limit is wall-clock time because the server is a separate process. Where no record
    // should appear or change, the loop runs out the whole patience, so those callers pass 1.5 s
    // instead of 3 s.
    const auto until = std::chrono::steady_clock::now() + patience;
    while (std::chrono::steady_clock::now() < until && base::ReadFile(record) == before) {
      game.Frame();
      std::this_thread::sleep_for(5ms);
    }
    for (int i = 0; i < 20; ++i) game.Frame();
  }

  static std::string Folder() { return state::AppData::AVATAR_DIRECTORY(); }

  // The order of these members matters: the server writes its configuration into folder_,
  // settings_ takes its address from server_, and provided_ is made from settings_. Destruction
  // runs the other way round.
  support::TempFolder folder_;
  std::string www_ = folder_ / "www";
  WebServer server_{folder_};
  support::GameDriver game{{.network = support::Network::kSocial}};
  platform::ServerSettings settings_{.picture_url = server_.Root()};
  base::Provided<platform::ServerSettings> provided_{settings_};
};

TEST_F(FriendPicturesPeer, KeepsAPictureAndARecordThatJsonToolsRead) {
  for (const std::string id : {"ok", "quote"}) {
    Fetch(id);
    const auto bytes = base::ReadFile(Folder() + "/" + id + ".png");
    ASSERT_TRUE(bytes) << id;
    const auto picture = render::DecodeImage(*bytes);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, kPictureSide);
    EXPECT_EQ(picture->height, kPictureSide);
    const std::string record = Folder() + "/" + id + ".txt";
    // With -e, jq fails if the file does not parse or if .hash is null or false, so a zero status
    // shows valid JSON with a hash.
    EXPECT_EQ(std::system(("jq -e .hash " + record + " > /dev/null").c_str()), 0) << id;
  }
  const auto record = base::ReadFile(Folder() + "/quote.txt");
  EXPECT_NE(record->find(R"(who=\"me\")"), std::string::npos);
}

TEST_F(FriendPicturesPeer, WritesNothingForAMissingOrForeignOrUnsafeAnswer) {
  const fs::path inside = Folder();
  const fs::path outside = inside.parent_path();
  // The first has no answer file and the second names a picture the server lacks. The last three
  // are ids that would bend a path: "../x" joined to the folder gives x.png beside it, which is
  // what the check on outside looks for.
  for (const std::string id : {"missing", "missing_picture", "local", "../x", "..", ""}) {
    Fetch(id, 1500ms);
    for (const char* kind : {".png", ".txt"}) {
      EXPECT_FALSE(fs::exists(inside / (id + kind))) << id << kind;
      EXPECT_FALSE(fs::exists(outside / (std::string("x") + kind)));
    }
  }
}

TEST_F(FriendPicturesPeer, AFreshRecordSparesTheQuestionAndAnOldOneAsksAgain) {
  Fetch("ok");
  ASSERT_TRUE(fs::exists(Folder() + "/ok.png"));
  // The server now points elsewhere; a record of today keeps the picture as it is.
  Answer("ok", R"({"data":{"url":")" + server_.Root() + R"(p.png?v=2"}})");
  Fetch("ok", 1500ms);
  EXPECT_EQ(base::ReadFile(Folder() + "/ok.txt")->find("v=2"), std::string::npos);
  // The hash of a record is the picture's address. Only its time is old here, so the changed hash
  // after the next fetch shows that the server was asked again.
  const std::string old_record = "{\n\"fbid\" : \"ok\",\n\"hash\" : \"" + server_.Root() +
                                 "p.png\",\n\"time\" : \"2020-01-01 10:00:00\"\n}";
  base::ReplaceFile(Folder() + "/ok.txt", old_record);
  Fetch("ok");
  EXPECT_NE(base::ReadFile(Folder() + "/ok.txt")->find("v=2"), std::string::npos);
}

}  // namespace
}  // namespace cardtable
