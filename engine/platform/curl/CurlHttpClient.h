#pragma once
#include "engine/platform/HttpClient.h"

namespace platform::curl {

// HTTP over libcurl: one easy handle per exchange, made and cleaned up inside Get.
class CurlHttpClient : public HttpClient {
 public:
  CurlHttpClient();
  HttpResponse Get(const HttpRequest& request) override;
};

}  // namespace platform::curl
