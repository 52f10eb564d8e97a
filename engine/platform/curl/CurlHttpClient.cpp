/*
 * Performs one blocking HTTP GET with libcurl and reports failures in the response's error text.
 * Get sets up the handle, headers and URL; curl_easy_perform then calls OnBody as data arrives,
 * and the Transfer on Get's stack links that callback to the response and its size limit.
 */
#include "engine/platform/curl/CurlHttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <string>

namespace platform::curl {
namespace {

struct Transfer {
  HttpResponse* response;
  size_t limit;
  size_t received = 0;
  bool overflow = false;
};

// Stores what still fits under the limit: with limit 100, received 90 and a 30-byte piece, it
// keeps 10 and returns 0. libcurl takes a count other than n as a write error and aborts. A body
// of exactly the limit is no overflow.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
  Transfer& t = *static_cast<Transfer*>(user);
  const size_t n = size * count;
  const size_t room = t.limit - t.received;
  const size_t kept = std::min(n, room);
  if (kept > 0) {
    t.response->pieces.emplace_back(data, data + kept);
    t.received += kept;
  }
  if (kept < n) {
    t.overflow = true;
    return 0;  // ends the transfer
  }
  return n;
}

std::string UrlOf(const HttpRequest& request) {
  std::string url = request.secure ? "https://" : "http://";
  url += request.host;
  if (request.port != 0) url += ":" + std::to_string(request.port);
  url += request.target;
  return url;
}

struct EasyDeleter {
  void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct ListDeleter {
  void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

}  // namespace

CurlHttpClient::CurlHttpClient() {
  // Once per process, before any handle; safe since curl 7.84 even with threads.
  static const CURLcode init = curl_global_init(CURL_GLOBAL_DEFAULT);
  (void)init;
}

HttpResponse CurlHttpClient::Get(const HttpRequest& request) {
  HttpResponse response;
  std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
  if (!easy) {
    response.error = "the HTTP library could not start";
    return response;
  }
  CURL* c = easy.get();
  Transfer transfer{&response, request.maxBodyBytes};
  // "Accept:" with no value removes libcurl's own Accept header.
  curl_slist* list = nullptr;
  for (const char* h : {"Accept:", "Pragma: no-cache"}) {
    // On failure curl_slist_append returns null and leaves the old list allocated, so list is
    // replaced only after the check.
    curl_slist* grown = curl_slist_append(list, h);
    if (!grown) {
      curl_slist_free_all(list);
      response.error = "out of memory";
      return response;
    }
    list = grown;
  }
  // libcurl keeps only a pointer to this list, so it has to live until the transfer is done.
  std::unique_ptr<curl_slist, ListDeleter> headers(list);
  const std::string url = UrlOf(request);
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(c, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_0));
  curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(c, CURLOPT_USERAGENT, request.userAgent.c_str());
  curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, static_cast<long>(request.connectTimeoutSeconds));
  curl_easy_setopt(c, CURLOPT_TIMEOUT, static_cast<long>(request.totalTimeoutSeconds));
  // Time-outs without signals: the game has its own signal handlers.
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, OnBody);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &transfer);

  const CURLcode result = curl_easy_perform(c);
  // Stays 0 when no status line arrived; a 404 still counts as answered and sets no error.
  long status = 0;
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
  response.status = static_cast<int>(status);
  response.answered = status != 0;
  // Tested first because stopping in OnBody also makes result a write error, whose text would hide
  // the real reason.
  if (transfer.overflow) {
    response.error = "the reply is longer than " + std::to_string(request.maxBodyBytes) + " bytes";
  } else if (result != CURLE_OK) {
    response.error = curl_easy_strerror(result);
  }
  return response;
}

}  // namespace platform::curl
