/*
 * Measures the XMPP client in two ways: how fast it turns a stream into stanzas, and how long a
 * request takes to come back over loopback. For the first, MeasureRate runs the same generated
 * stream through bare libxml2 and through the client's own parser, so that the two rates can be
 * compared. For the second, Connection logs in to an EchoServer in this process, and each
 * RoundTrip posts a request to a worker thread and blocks until the echoed stanza arrives there.
 */
#include "bench/xmpp_bench.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <libxml/parser.h>
#include <netinet/tcp.h>
#include <unistd.h>

#include <algorithm>
#include <future>
#include <stdexcept>

#include "bench/measures.h"
#include "xmpp/base/physical_socket.h"
#include "xmpp/base/talk_thread.h"
#include "xmpp/protocol/xmpp_pump.h"
#include "xmpp/protocol/xmpp_socket.h"
#include "xmpp/protocol/xmpp_task.h"
#include "xmpp/xml/xmpp_stanza_parser.h"

namespace bench {
namespace {

// The opening tag is left unclosed: LevelLists closes it after its replies, while EchoServer sends
// it alone and keeps the stream open.
constexpr std::string_view kHeader =
    "<stream:stream xmlns='jabber:client' xmlns:stream='http://etherx.jabber.org/streams' id='1' "
    "version='1.0'>";
// What the client reads from its socket at a time.
constexpr std::size_t kChunk = 4096;

// Replies that list ten levels each.
std::string LevelLists(int count) {
  std::string stream(kHeader);
  for (int i = 0; i < count; ++i) {
    stream += fmt::format(
        "<iq type='result' id='GetPuzzles{}' from='svc.game.example'>"
        "<query xmlns='tazu:iq:getpuzzles'><ptype>TOPRATED</ptype>",
        i);
    for (int level = 0; level < 10; ++level) {
      // The escaped ampersand makes the parser decode an entity in each creator's name, besides
      // plain runs of text.
      stream += fmt::format(
          "<puzzle><puzzle_id>{}</puzzle_id><creator>Ann &amp; Bob</creator><rating>4</rating>"
          "<grid>{},0,3,0,3,6,R,2,0,0,0,1,0,0</grid><solution>2,31R,35U,;0,;0,;1,33,;0,;0,#"
          "</solution></puzzle>",
          level, std::string(49, '1'));
    }
    stream += "</query></iq>";
  }
  return stream + "</stream:stream>";
}

void FeedInChunks(std::string_view stream, auto feed) {
  // substr stops at the end of the stream, so the last chunk may be shorter: 10,000 bytes go in as
  // 4096, 4096 and 1808.
  for (std::size_t at = 0; at < stream.size(); at += kChunk) feed(stream.substr(at, kChunk));
}

// The handlers are set but do nothing, which leaves the cost of libxml2 itself as the yardstick.
void ParseWithBareSax(std::string_view stream) {
  xmlSAXHandler sax{};
  // libxml2 calls the namespace-aware element handlers only when this mark is set.
  sax.initialized = XML_SAX2_MAGIC;
  sax.startElementNs = [](auto...) {};
  sax.endElementNs = [](auto...) {};
  sax.characters = [](auto...) {};
  xmlParserCtxt* context = xmlCreatePushParserCtxt(&sax, nullptr, nullptr, 0, nullptr);
  FeedInChunks(stream, [&](std::string_view chunk) {
    xmlParseChunk(context, chunk.data(), static_cast<int>(chunk.size()), 0);
  });
  xmlFreeParserCtxt(context);
}

// As a connection does it: tokens from the parser thread, trees built on this one.
void ParseToStanzas(std::string_view stream) {
  struct Reader : xmpp::XmppStanzaParseHandler {
    void StartStream(const xmpp::XmlElement&) override {}
    void Stanza(const xmpp::XmlElement&) override {}
    // This is what ends ProcessMessages below, so the stream must hold its closing tag.
    void EndStream() override { xmpp::TalkThread::Current()->Stop(); }
    void XmlError() override { throw std::runtime_error("The sample stream is malformed"); }
  } reader;
  // Gives this thread a TalkThread for Current() to find and a message loop to run, so it comes
  // before the parser.
  const auto thread = xmpp::TalkThread::WrapCurrent();
  xmpp::XmppStanzaParser parser(reader, xmpp::XmlDelivery::kPosted);
  // A socket never holds the whole stream: more arrives as earlier bytes are dealt with.
  std::function<void()> receive = [&] {
    const std::string_view staged = stream.substr(0, xmpp::PhysicalSocket::max_buffer_size);
    // Only the view shrinks; the caller's text stays whole for the next run.
    stream.remove_prefix(staged.size());
    FeedInChunks(staged, [&](std::string_view chunk) { parser.Parse(chunk); });
    // The callback asks for itself again until nothing is left. It refers to the locals of this
    // function, which stay alive because the message loop runs before the return.
    if (!stream.empty()) parser.WhenDrained(receive);
  };
  receive();
  // A second stage is handed over before the loop starts. If the first took the whole stream, this
  // call feeds nothing and asks for nothing.
  receive();
  thread->ProcessMessages(xmpp::TalkThread::kForever);
}

// In megabytes a second, the best of several runs.
struct Rate {
  double elapsed = 0;
  // By the processor time of the busier thread, which other programs' load does not lengthen.
  double with_free_cores = 0;
};

Rate MeasureRate(std::string_view stream, void (*parse)(std::string_view)) {
  const auto rate = [&](Seconds time) { return stream.size() / 1e6 / time.count(); };
  // Other load can only slow a run down, so the fastest run is the closest to the parser's real
  // speed.
  Rate best;
  for (int run = 0; run < 15; ++run) {
    const auto start = Clock::now();
    // The process clock is read first here and last below, so its span encloses the thread's and
    // the difference does not fall below zero.
    const Seconds all_before = ProcessorTime(CLOCK_PROCESS_CPUTIME_ID);
    const Seconds own_before = ProcessorTime(CLOCK_THREAD_CPUTIME_ID);
    parse(stream);
    const Seconds own = ProcessorTime(CLOCK_THREAD_CPUTIME_ID) - own_before;
    // What the process used beyond this thread is the work of all its other threads; for bare SAX
    // that is next to nothing.
    const Seconds others = ProcessorTime(CLOCK_PROCESS_CPUTIME_ID) - all_before - own;
    best.elapsed = std::max(best.elapsed, rate(Clock::now() - start));
    // With a core for each thread, the busier one sets the pace: 3 MB that take 0.02 s here and
    // 0.03 s elsewhere count as 100 MB/s.
    best.with_free_cores = std::max(best.with_free_cores, rate(std::max(own, others)));
  }
  return best;
}

void MeasureParsing() {
  // A rate that drops at the larger size would show a cost that grows faster than the stream.
  for (const int replies : {500, 5000}) {
    const std::string stream = LevelLists(replies);
    const Rate bare = MeasureRate(stream, ParseWithBareSax);
    const Rate ours = MeasureRate(stream, ParseToStanzas);
    fmt::print(
        "XMPP parsing, {:4.1f} MB: {:.0f} MB/s to stanzas, {:.0f}% of bare SAX's {:.0f} MB/s "
        "({:.0f}% by the busier thread's processor time)\n",
        stream.size() / 1e6, ours.elapsed, 100 * ours.elapsed / bare.elapsed, bare.elapsed,
        100 * ours.with_free_cores / bare.with_free_cores);
  }
}

// Accepts one login, and from then on sends every byte back.
class EchoServer {
 public:
  EchoServer() {
    // The port is left at zero, so the kernel picks a free one, and getsockname writes it back
    // into the same address.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(listener_, generic, size) || listen(listener_, 1) ||
        getsockname(listener_, generic, &size)) {
      throw std::runtime_error("Cannot listen on loopback");
    }
    port_ = ntohs(address.sin_port);
    // Started last, once the socket listens and the port is known. A client that connects before
    // accept is reached waits in the backlog.
    thread_ = std::jthread(&EchoServer::Serve, this);
  }

  xmpp::TalkSocketAddress Address() const { return {xmpp::IpAddress(INADDR_LOOPBACK), port_}; }

 private:
  void Serve() const {
    const int client = accept(listener_, nullptr, nullptr);
    const int on = 1;
    // Small echoes would otherwise be held back to be joined with later ones, which would lengthen
    // the round trip.
    setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    const std::string welcome = fmt::format("{}<success xmlns='{}'/>", kHeader, xmpp::ns_sasl);
    char bytes[kChunk];
    // The client's first bytes are dropped, whatever they hold, and answered with a stream header
    // and the login's success in one go.
    recv(client, bytes, sizeof bytes, 0);
    send(client, welcome.data(), welcome.size(), MSG_NOSIGNAL);
    // Ends when the client closes its side or the connection fails. MSG_NOSIGNAL turns a send to a
    // closed socket into an error instead of a signal that would end the process.
    for (ssize_t count; (count = recv(client, bytes, sizeof bytes, 0)) > 0;) {
      send(client, bytes, count, MSG_NOSIGNAL);
    }
    close(client);
    close(listener_);
  }

  int listener_ = socket(AF_INET, SOCK_STREAM, 0);
  std::uint16_t port_ = 0;
  // Declared last, so it is destroyed first: its destructor joins Serve while the other members
  // still exist.
  std::jthread thread_;
};

// Sends a query under its own task id and takes the stanza that comes back with that id as the
// answer. The promise is fulfilled as soon as the stanza is matched, before the task itself
// finishes.
class EchoRequest : public xmpp::XmppTask {
 public:
  EchoRequest(Task& parent, std::promise<void> answered)
      : XmppTask(parent, xmpp::HL_SINGLE), answered_(std::move(answered)) {}

  bool HandleStanza(const xmpp::XmlElement& stanza) override {
    if (!MatchResponseIq(stanza, xmpp::JID_EMPTY, TaskID)) return false;
    QueueStanza(stanza);
    // Wakes the thread waiting in RoundTrip. A promise takes one value, so a second match would
    // throw.
    answered_.set_value();
    return true;
  }

 private:
  TaskState ProcessStart() override {
    xmpp::XmlElement iq = MakeIq(xmpp::STR_SET, xmpp::JID_EMPTY, TaskID);
    iq.AddChild({"tazu:iq:usehint", "query"}).AddChild("type", "solve");
    SendStanza(iq);
    return STATE_RESPONSE;
  }
  // Stays blocked until HandleStanza has queued the answer.
  TaskState ProcessResponse() override { return NextStanza() ? STATE_DONE : STATE_BLOCKED; }

  std::promise<void> answered_;
};

// A logged-in client whose requests start on the calling thread, as the game's do.
class Connection : private xmpp::MessageHandler {
 public:
  Connection() {
    worker_.Start();
    worker_.Post(this, kLogIn);
    // The answer can come only over a working connection, so this waits out the login and keeps it
    // from the timed trips.
    RoundTrip();
  }

  Seconds RoundTrip() {
    const auto start = Clock::now();
    std::promise<void> answered;
    std::future<void> answer = answered.get_future();
    // The promise moves into the message and on to the task, while the future stays here. The time
    // thus includes the hop to the worker thread and the wake-up back.
    worker_.Post(this, kRequest, xmpp::MakePayload(std::move(answered)));
    answer.get();
    return Clock::now() - start;
  }

 private:
  enum MessageId { kLogIn, kRequest };

  // Runs on the worker thread, so the pump's login and its tasks start there and not on the thread
  // that posts.
  void OnMessage(xmpp::Message& message) override {
    if (message.messageID == kLogIn) {
      pump_.DoLogin({.Server = server_.Address()}, std::make_unique<xmpp::XmppSocket>());
    } else {
      pump_.client().Spawn<EchoRequest>(std::move(message.Data<std::promise<void>>())).Start();
    }
  }

  // The order matters. The pump is built on the worker, and both are destroyed before the server,
  // whose thread is joined only after the client's socket has closed.
  EchoServer server_;
  xmpp::TalkThread worker_;
  xmpp::XmppPump pump_{worker_};
};

void MeasureConnection() {
  Connection connection;
  std::vector<Seconds> trips(2000);
  // The trips run one after another, never two at once. Of 2000 sorted times, the 99th percentile
  // is the one at index 1980.
  std::ranges::generate(trips, [&] { return connection.RoundTrip(); });
  fmt::print("XMPP round trip: median {:.3f} ms, 99th percentile {:.3f} ms\n",
             Median(trips) / 1.0ms, Percentile(trips, 99) / 1.0ms);

  // The connection is still open and silent, and the process clock counts the worker and the
  // server's thread as well as this one.
  const Seconds before = ProcessorTime(CLOCK_PROCESS_CPUTIME_ID);
  std::this_thread::sleep_for(1s);
  fmt::print("XMPP idle: {:.2f} ms of processor time a second\n",
             (ProcessorTime(CLOCK_PROCESS_CPUTIME_ID) - before) / 1.0ms);
}

}  // namespace

void MeasureXmpp() {
  MeasureParsing();
  MeasureConnection();
}

}  // namespace bench
