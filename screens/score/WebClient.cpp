/*
 * Performs one blocking GET and hands the body out in slices the caller sizes. SendGet takes the
 * address apart with SplitAddress, fills a request and keeps the transport's whole response in
 * reply_; Read only moves a cursor, piece_ and offset_, through that stored response. Open has to
 * come first, because SendGet refuses without it, and Close or another Open drops whatever has not
 * been read.
 */
#include "screens/score/WebClient.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "engine/Log.h"

namespace {

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           return std::tolower((unsigned char)a) == std::tolower((unsigned char)b);
         });
}

// The unsigned char parameter matters: the ctype functions are undefined for negative values,
// which a plain char above 0x7f can be.
bool IsNameChar(unsigned char c) { return std::isalnum(c) || c == '.' || c == '-' || c == '_'; }
bool IsBracketedChar(unsigned char c) { return std::isxdigit(c) || c == ':' || c == '.'; }
// The bounds leave out the blank, DEL and every byte from 0x80 up. "%" passes, so a path may
// arrive already percent-encoded.
bool IsPathChar(unsigned char c) { return c > 0x20 && c < 0x7f && c != '?' && c != '#'; }

// "1" to "65535", nothing else.
std::optional<int> ParsePort(std::string_view text) {
  // Five digits give at most 99999, so the sum below cannot overflow an int before the range is
  // tested.
  if (text.empty() || text.size() > 5) return std::nullopt;
  int port = 0;
  for (char c : text) {
    if (!std::isdigit((unsigned char)c)) return std::nullopt;
    port = port * 10 + (c - '0');
  }
  if (port < 1 || port > 65535) return std::nullopt;
  return port;
}

}  // namespace

std::string ServerAddress::HostAndPort() const {
  return port == 0 ? host : host + ":" + std::to_string(port);
}

WebClient::WebClient(platform::HttpClient* transport, WebLimits limits)
    : transport_(transport), limits_(limits) {}

WebClient::~WebClient() { Close(); }

bool WebClient::Open(std::string_view agent) {
  Close();
  if (!transport_) {
    Log::Instance()->Printf("Score upload: this build has no network");
    return false;
  }
  agent_ = agent;
  open_ = true;
  return true;
}

bool WebClient::SendGet(std::string_view address, std::string_view query) {
  // This also guards transport_: Open sets open_ only after finding it non-null.
  if (!open_) return false;
  std::optional<ServerAddress> split = SplitAddress(address);
  if (!split) {
    Log::Instance()->Printf("Score upload: the server address is not of the form http[s]://host[:port]/path");
    return false;
  }
  platform::HttpRequest request;
  request.secure = split->secure;
  request.host = split->host;
  request.port = split->port;
  request.target = split->path;
  // The query is appended as it stands, so the caller must have encoded it. SplitAddress admits no
  // "?" in the path, so this one starts the query.
  if (!query.empty()) request.target += "?" + std::string(query);
  request.userAgent = agent_;
  request.connectTimeoutSeconds = limits_.connectTimeoutSeconds;
  request.totalTimeoutSeconds = limits_.totalTimeoutSeconds;
  request.maxBodyBytes = limits_.maxReplyBytes;

  reply_ = transport_->Get(request);
  piece_ = 0;
  offset_ = 0;
  const std::string host = split->HostAndPort();
  if (!reply_.answered) {
    Log::Instance()->Printf("Score upload: no answer from %s (%s)", host.c_str(), reply_.error.c_str());
    // Emptying the reply makes Read give 0 even when an earlier request left requestOpen_ set.
    reply_ = {};
    return false;
  }
  // 400 and up is an error; a redirect is not followed, so its body is no reply either.
  if (reply_.status >= 300) {
    Log::Instance()->Printf("Score upload: %s answered with status %d", host.c_str(), reply_.status);
    reply_ = {};
    return false;
  }
  // A reply cut short is logged but still accepted; what did arrive can be read.
  if (!reply_.error.empty()) {
    Log::Instance()->Printf("Score upload: the reply from %s ended early (%s)", host.c_str(),
                            reply_.error.c_str());
  }
  requestOpen_ = true;
  return true;
}

size_t WebClient::Read(uint8_t* buffer, size_t size) {
  if (!requestOpen_ || size == 0) return 0;
  // A loop, because pieces may be empty: returning 0 for one would look like the end of the reply.
  while (piece_ < reply_.pieces.size() && offset_ >= reply_.pieces[piece_].size()) {
    ++piece_;
    offset_ = 0;
  }
  if (piece_ >= reply_.pieces.size()) return 0;
  const std::vector<uint8_t>& piece = reply_.pieces[piece_];
  // One call never crosses into the next piece: pieces of 300 and 10 bytes read with size 256 give
  // 256, 44, 10, then 0.
  const size_t n = std::min(size, piece.size() - offset_);
  std::memcpy(buffer, piece.data() + offset_, n);
  offset_ += n;
  return n;
}

void WebClient::Close() {
  requestOpen_ = false;
  reply_ = {};
  piece_ = 0;
  offset_ = 0;
  open_ = false;
}

std::optional<ServerAddress> WebClient::SplitAddress(std::string_view address) {
  ServerAddress out;
  if (StartsWithIgnoringCase(address, "https://")) {
    out.secure = true;
    address.remove_prefix(8);
  } else if (StartsWithIgnoringCase(address, "http://")) {
    address.remove_prefix(7);
  }
  // Without a "/" or line feed the search gives npos, which min turns into the full length.
  const size_t hostEnd = std::min(address.find_first_of("/\n"), address.size());
  std::string_view hostPart = address.substr(0, hostEnd);
  std::string_view rest;
  if (hostEnd < address.size() && address[hostEnd] == '/') {
    rest = address.substr(hostEnd + 1);
    rest = rest.substr(0, std::min(rest.find('\n'), rest.size()));
  }

  std::string_view name = hostPart;
  std::string_view port;
  if (!hostPart.empty() && hostPart.front() == '[') {
    const size_t close = hostPart.find(']');
    // A close at 1 is "[]", brackets with no address inside.
    if (close == std::string_view::npos || close == 1) return std::nullopt;
    // The brackets stay in the name, so a port can follow without being mixed up with the
    // address's own colons.
    name = hostPart.substr(0, close + 1);
    if (!std::all_of(name.begin() + 1, name.end() - 1, [](char c) { return IsBracketedChar(c); })) {
      return std::nullopt;
    }
    std::string_view after = hostPart.substr(close + 1);
    if (!after.empty()) {
      if (after.front() != ':') return std::nullopt;
      port = after.substr(1);
      if (port.empty()) return std::nullopt;
    }
  } else {
    // The first colon splits, so an IPv6 address without brackets fails: "fe80::1" leaves ":1" as
    // the port, which ParsePort refuses.
    const size_t colon = hostPart.find(':');
    if (colon != std::string_view::npos) {
      name = hostPart.substr(0, colon);
      port = hostPart.substr(colon + 1);
      if (port.empty()) return std::nullopt;
    }
    if (!std::all_of(name.begin(), name.end(), [](char c) { return IsNameChar(c); })) return std::nullopt;
  }
  // all_of accepts an empty range, so an empty host has to be caught here.
  if (name.empty()) return std::nullopt;
  if (!port.empty()) {
    std::optional<int> number = ParsePort(port);
    if (!number) return std::nullopt;
    out.port = *number;
  }
  if (!std::all_of(rest.begin(), rest.end(), [](char c) { return IsPathChar(c); })) return std::nullopt;
  out.host = name;
  // The "/" was cut off with the host, so it is put back; an address without a path asks for "/".
  out.path = "/" + std::string(rest);
  return out;
}
