// What reading a long reply costs in memory, on the socket and on the web.

#include <fmt/format.h>
#include <httplib.h>

#include <thread>

#include "engine/core/Scheduler.h"
#include "engine/http/HttpClient.h"
#include "net/Connection.h"
#include "net/GeneralUpdate.h"
#include "net/Reply.h"
#include "net/ServerInfo.h"
#include "net/SocketChat.h"
#include "net/rules/CBase64.h"
#include "net/rules/Envelope.h"
#include "tests/bench/Benchmarks.h"
#include "tests/bench/Figures.h"
#include "tests/support/LoopbackPeer.h"

namespace bench {
namespace {

/// A mail box of `count` mails as the server lists it, with titles in Base64 as it sends them.
std::string mailList(int count) {
    std::string rows;
    for (int id = 0; id < count; ++id) {
        const std::string title = game::CBase64::Encode(fmt::format("Report of the raid on base {}", id));
        // Doubled braces print as single ones. Each row after the first begins with its comma, so
        // the list is valid JSON with nothing to trim.
        rows += fmt::format(
            R"({}{{"id":{},"haveRead":{},"sender":"Commander {}","title":"{}","time":"2015-03-07 12:{:02}"}})",
            id == 0 ? "" : ",", id, id % 2, id % 977, title, id % 60);
    }
    return fmt::format(R"({{"backCode":-1,"total":{},"list":[{}]}})", count, rows);
}

/// A version reply with so many servers that it takes about `bytes`.
std::string versionReply(std::size_t bytes) {
    std::string rows;
    // Stops with the first row that reaches the size, so the rows overshoot by less than one row.
    // At about 190 bytes a row, 60 MB holds some 300,000 servers.
    for (int id = 1; rows.size() < bytes; ++id) {
        rows += fmt::format(
            R"({}{{"server_id":"{}","server_name":"Server {}","server_ip":"127.0.0.1","server_port":"4471",)"
            R"("socket_port":"4472","server_path":"s{}","acctive_num":"{}","status":"1","locale":"US"}})",
            id == 1 ? "" : ",", id, id, id, id % 5000);
    }
    return fmt::format(R"({{"result":"","download":{{"url":"http://127.0.0.1"}},"server":[{}]}})", rows);
}

}  // namespace

// Feeds one long reply through the reader in pieces, as a socket would deliver it, then parses it,
// and sets the growth of the peak against the bytes on the wire.
void replyRows() {
    constexpr int kRows = 100'000;
    const std::string wire = game::Envelope{"cmd=>getEmailList", mailList(kRows)}.toWire(game::Envelope::kReply);
    // Taken once the wire text exists, so that making it is not counted as reading. The peak never
    // falls, so the difference is growth beyond the highest point up to here.
    const double before = peakResidentBytes();
    game::EnvelopeReader reader(game::Envelope::kReply, game::Envelope::kMaxReplyBytes);
    std::vector<game::Envelope> arrived;
    constexpr std::size_t kRead = 20480;
    // The last piece is shorter, as substr stops at the end: 50,000 bytes arrive as 20,480, 20,480
    // and 9,040.
    for (std::size_t at = 0; at < wire.size(); at += kRead) {
        for (game::Envelope& envelope : reader.feed(std::string_view(wire).substr(at, kRead))) {
            arrived.push_back(std::move(envelope));
        }
    }
    require(arrived.size() == 1, "the reply did not arrive");
    // Moved on rather than copied, as another copy of the text would raise the peak being
    // measured.
    const game::Reply reply(std::move(arrived.front().text));
    arrived.clear();
    require(reply["list"].size() == kRows, "the reply lost rows");
    report("A reply of 100,000 rows: memory it adds against its bytes", (peakResidentBytes() - before) / wire.size(),
           {5, kTimes});
}

// Sends the reply over a real connection, then times the one call that a frame makes to take it.
void replyRowsInAFrame() {
    const std::string wire = game::test::replyWire("getEmailList", mailList(100'000));
    game::test::LoopbackPeer peer;
    auto& socket = game::SocketChat::getInstance();
    socket.linkSockt(game::test::LoopbackPeer::kHost, peer.port());
    require(peer.accept(), "the client did not connect");
    // Read before the write. Afterwards the reply might be counted already, and the wait would be
    // for one more that never comes.
    const auto expected = socket.traffic().received + 1;
    peer.write(wire);
    require(game::test::eventually([&] { return socket.traffic().received == expected; }), "the reply did not arrive");
    // The reply is read as it arrives, on the connection's thread; the frame only hands it over.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    // Counts the CPU time of this thread, so work on the connection's thread stays out of the
    // figure.
    report("The frame that takes a reply of 100,000 rows", cpuSecondsOf([&] { socket.updateProcessData(); }),
           {16, kMilliseconds});
    socket.changeAccount();
}

// Serves the reply from a thread of this process, so the server's memory is part of the peak along
// with the client's.
void versionReplyMemory() {
    constexpr std::size_t kBytes = 60'000'000;
    httplib::Server server;
    {
        // Shared, as the handler must be copyable and copies of it should not copy 60 MB. After
        // this block the handler alone keeps the text.
        auto body = std::make_shared<std::string>(versionReply(kBytes));
        server.Post("/version", [body](const httplib::Request&, httplib::Response& response) {
            // Not a type that the server would compress, which would take longer than the reading.
            response.set_content(*body, "application/octet-stream");
        });
    }
    // Bound before the thread starts, so that the port is known for the request's address.
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { server.listen_after_bind(); });
    const double before = peakResidentBytes();

    bool done = false;
    engine::HttpClient::get().send(
        {.method = engine::HttpRequest::Method::Post, .url = fmt::format("http://127.0.0.1:{}/version", port)},
        [&](const engine::HttpResponse& response) {
            const engine::Json reply = game::GeneralUpdate::getValueFromData(response);
            require(reply["server"].size() > 1000, "the version reply was not read: " + response.error);
            // Filling the server list comes before the final reading, so what it takes counts too.
            game::ServerInfo::getInstance().init(reply);
            done = true;
        });
    // No game runs frames here, so the loop drives the main scheduler itself until the callback
    // sets done. The callback refers to locals of this function, which must not return before it
    // has run.
    while (!done) {
        engine::Scheduler::main().update(0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Stopping makes the listening call return, without which the join would wait for ever. A
    // thread destroyed unjoined would end the program.
    server.stop();
    serving.join();
    report("Peak memory on a valid version reply of 60 MB", peakResidentBytes() - before, {400, kMegabytes});
}

void reconnecting() {
    constexpr double kWindowSeconds = 12;
    // The temporary peer is gone by the end of this statement, which leaves a port that was free a
    // moment ago and has no listener.
    const unsigned closedPort = game::test::LoopbackPeer().port();
    game::Connection connection(game::test::LoopbackPeer::kHost, closedPort);
    const auto start = std::chrono::steady_clock::now();
    // Negative means never told, as zero could be a true reading.
    double toldAfter = -1;
    while (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() < kWindowSeconds) {
        if (connection.takeNews().unreachable) {
            toldAfter = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    require(toldAfter >= 0, "the player was never told");
    // At most 25 dials in 12 s is about one every half second, which a client that redials without
    // a pause would far exceed.
    report("Dials of a closed port in 12 s", connection.attempts(), {25, kCount});
    report("An unreachable server said to be so after", toldAfter, {30, kSeconds});
}

}  // namespace bench
