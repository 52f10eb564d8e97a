#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// One HTTP GET. The transport sends it as HTTP/1.0 with the given user agent,
// "Pragma: no-cache" and no Accept header, sends and keeps no cookies, follows no
// redirect, speaks only http and https (certificates and host names always
// checked) and takes proxies from the environment.
struct HttpRequest {
  bool secure = false;  // https
  std::string host;     // a name, a dotted address or a bracketed IPv6 address
  int port = 0;         // 0: the scheme's own
  std::string target;   // the path with its query, as it goes into the request line
  std::string userAgent;
  int connectTimeoutSeconds = 5;
  int totalTimeoutSeconds = 15;
  size_t maxBodyBytes = 64 * 1024;
};

struct HttpResponse {
  // A status line came back; false when the server could not be reached or
  // never answered.
  bool answered = false;
  int status = 0;
  // The body in the pieces it arrived in, at most maxBodyBytes in all.
  std::vector<std::vector<uint8_t>> pieces;
  // Empty when the exchange ended normally; otherwise why it did not (the body
  // may then be cut short). Never holds the request's target.
  std::string error;
};

// The network, one blocking exchange at a time.
class HttpClient {
 public:
  virtual ~HttpClient() = default;
  virtual HttpResponse Get(const HttpRequest& request) = 0;
};

}  // namespace platform
