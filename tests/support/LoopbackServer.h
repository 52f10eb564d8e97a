#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace testing_support {

// What the loopback server does with its one connection once it has read the
// request's line and headers.
struct LoopbackScript {
  enum class Ending {
    Reply,        // sends head and body, then closes
    CloseAtOnce,  // closes without a byte of reply
    Stall,        // sends nothing and holds the connection until the client leaves
  };
  Ending ending = Ending::Reply;
  std::string head = "HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\n";
  std::string body;
  size_t pieceSize = 0;  // the body in sends of this many bytes with a pause between; 0: at once
};

// An HTTP server for one connection, in-process, on 127.0.0.1 and a port the
// system picks. It records the request and answers from its script; every wait
// is bounded, and it stops by itself or when destroyed.
class LoopbackServer {
 public:
  explicit LoopbackServer(LoopbackScript script,
                          std::chrono::milliseconds acceptWait = std::chrono::seconds(5));
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  int Port() const { return port_; }
  std::string Address(std::string_view path = "/scoresKH2.php") const;

  // Waits at most `wait` until the server has finished; true when it has.
  bool WaitDone(std::chrono::milliseconds wait);
  // Whether a client connected, and its request's line and headers (after WaitDone).
  bool Connected() const { return connected_; }
  std::string Request();

  // A loopback port that nothing listens on: bound, then closed.
  static int RefusingPort();

 private:
  void Serve(std::chrono::milliseconds acceptWait);

  LoopbackScript script_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<bool> connected_{false};
  std::mutex mutex_;
  std::condition_variable doneSignal_;
  bool done_ = false;
  std::string request_;
  std::thread thread_;
};

}  // namespace testing_support
