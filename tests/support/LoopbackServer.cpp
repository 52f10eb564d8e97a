/*
 * Runs a one-connection HTTP server on a background thread, driven by a script. The constructor
 * binds and listens before it starts the thread, so a client can connect as soon as the object
 * exists. Serve then accepts, reads up to the blank line after the headers, plays the scripted
 * ending and publishes the request under the mutex, which wakes WaitDone. The atomic stop flag is
 * how the destructor tells the thread to leave its loops.
 */
#include "tests/support/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

namespace testing_support {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr size_t kMaxRequest = 16 * 1024;
constexpr milliseconds kReadWait{5000};
constexpr milliseconds kStallLimit{10000};
constexpr milliseconds kPiecePause{1};

// Port 0 lets the system choose a free port, which getsockname then reads back into port. The
// caller owns the returned descriptor.
int BoundLoopbackSocket(int& port) {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) throw std::runtime_error("socket");
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = 0;
  socklen_t len = sizeof addr;
  if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    close(fd);
    throw std::runtime_error("bind");
  }
  port = ntohs(addr.sin_port);
  return fd;
}

// Milliseconds left until the deadline, at least 0.
int Left(Clock::time_point deadline) {
  auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now()).count();
  return left > 0 ? static_cast<int>(left) : 0;
}

// Also true when the peer has closed or the socket has an error, so the recv that follows is what
// tells data from an end.
bool WaitReadable(int fd, int timeoutMs) {
  pollfd p{fd, POLLIN, 0};
  return poll(&p, 1, timeoutMs) > 0;
}

// One send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a write to a closed
// connection into an error return instead of a SIGPIPE that would end the test process.
bool SendAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

}  // namespace

LoopbackServer::LoopbackServer(LoopbackScript script, milliseconds acceptWait) : script_(std::move(script)) {
  listener_ = BoundLoopbackSocket(port_);
  if (listen(listener_, 1) != 0) {
    close(listener_);
    throw std::runtime_error("listen");
  }
  thread_ = std::thread([this, acceptWait] { Serve(acceptWait); });
}

LoopbackServer::~LoopbackServer() {
  // The flag must be set before the join, and the listener closed after it, because the thread
  // still polls that descriptor.
  stop_ = true;
  thread_.join();
  close(listener_);
}

std::string LoopbackServer::Address(std::string_view path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

bool LoopbackServer::WaitDone(milliseconds wait) {
  std::unique_lock<std::mutex> lock(mutex_);
  return doneSignal_.wait_for(lock, wait, [this] { return done_; });
}

std::string LoopbackServer::Request() {
  std::lock_guard<std::mutex> lock(mutex_);
  return request_;
}

int LoopbackServer::RefusingPort() {
  int port = 0;
  close(BoundLoopbackSocket(port));
  return port;
}

void LoopbackServer::Serve(milliseconds acceptWait) {
  // Every way out of Serve goes through here, so WaitDone also wakes when no client came; the
  // request is then empty.
  auto finish = [this](std::string request) {
    std::lock_guard<std::mutex> lock(mutex_);
    request_ = std::move(request);
    done_ = true;
    doneSignal_.notify_all();
  };
  // Accept in short slices so that the destructor never waits long.
  const Clock::time_point acceptDeadline = Clock::now() + acceptWait;
  bool ready = false;
  while (!stop_ && !ready && Left(acceptDeadline) > 0)
    ready = WaitReadable(listener_, std::min(50, Left(acceptDeadline)));
  if (!ready) return finish("");
  int fd = accept(listener_, nullptr, nullptr);
  if (fd < 0) return finish("");
  connected_ = true;

  std::string request;
  const Clock::time_point readDeadline = Clock::now() + kReadWait;
  char buffer[1024];
  while (request.find("\r\n\r\n") == std::string::npos && request.size() < kMaxRequest && !stop_ &&
         WaitReadable(fd, Left(readDeadline))) {
    ssize_t n = recv(fd, buffer, sizeof buffer, 0);
    if (n <= 0) break;
    request.append(buffer, static_cast<size_t>(n));
  }

  switch (script_.ending) {
    case LoopbackScript::Ending::CloseAtOnce:
      break;
    case LoopbackScript::Ending::Stall: {
      // Until the client gives up (its end of the connection closes) or the limit.
      const Clock::time_point stallDeadline = Clock::now() + kStallLimit;
      while (!stop_ && Left(stallDeadline) > 0) {
        // Bytes the client still sends are read and dropped; a result of 0 or less means it has
        // left.
        if (WaitReadable(fd, 50) && recv(fd, buffer, sizeof buffer, 0) <= 0) break;
      }
      break;
    }
    case LoopbackScript::Ending::Reply: {
      int one = 1;
      // Without this the system may hold back small sends and join them, and the client would not
      // see separate pieces.
      setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
      bool sent = SendAll(fd, script_.head);
      std::string_view body = script_.body;
      // The step is at least 1, so the loop always advances. A body of 10 bytes with pieceSize 4
      // goes out as 4, 4 and 2.
      const size_t step = script_.pieceSize == 0 ? std::max<size_t>(body.size(), 1) : script_.pieceSize;
      for (size_t i = 0; sent && !stop_ && i < body.size(); i += step) {
        if (i > 0) std::this_thread::sleep_for(kPiecePause);
        sent = SendAll(fd, body.substr(i, step));
      }
      shutdown(fd, SHUT_WR);
      break;
    }
  }
  // Closed before finish, so once WaitDone returns true the server's end of the connection is
  // gone.
  close(fd);
  finish(std::move(request));
}

}  // namespace testing_support
