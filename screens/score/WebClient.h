#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/HttpClient.h"

// A server address taken apart: "http://" or "https://" (optional, http when
// absent), the host with an optional ":port", and the path from its "/".
struct ServerAddress {
  bool secure = false;
  std::string host;
  int port = 0;  // 0: the scheme's own
  std::string path;

  // "host" or "host:port", the most of an address that goes into the log.
  std::string HostAndPort() const;
};

struct WebLimits {
  int connectTimeoutSeconds = 5;
  int totalTimeoutSeconds = 15;
  size_t maxReplyBytes = 64 * 1024;
};

// The small blocking HTTP client under the score upload, over the platform's
// transport: Open, one SendGet, Read until it gives 0, Close. SendGet performs the
// whole exchange; Read then hands the reply out in the pieces it arrived in.
class WebClient {
 public:
  explicit WebClient(platform::HttpClient* transport, WebLimits limits = {});
  virtual ~WebClient();
  WebClient(const WebClient&) = delete;
  WebClient& operator=(const WebClient&) = delete;

  // Closes what is open, then readies the client; false without a transport.
  bool Open(std::string_view agent);
  // False when the client is not open, the address does not split, the server
  // cannot be reached or answers with a status of 300 or more
  // (redirects are not followed, so only a 2xx answer is a reply); every failure is
  // logged with the host alone.
  bool SendGet(std::string_view address, std::string_view query);
  // Up to size bytes of the reply; 0 once it has ended or when no request is open.
  size_t Read(uint8_t* buffer, size_t size);
  void Close();

  // Nothing when the host is empty or not a plain host name or address, the
  // port is not 1 to 65535, or the path holds blanks, control bytes, '?' or '#'.
  // The host runs to the first "/" or line feed, the path to the next line feed.
  static std::optional<ServerAddress> SplitAddress(std::string_view address);

 private:
  platform::HttpClient* transport_;
  WebLimits limits_;
  bool open_ = false;
  std::string agent_;
  bool requestOpen_ = false;
  platform::HttpResponse reply_;
  size_t piece_ = 0;
  size_t offset_ = 0;
};
