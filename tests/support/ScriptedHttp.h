#pragma once
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/HttpClient.h"

namespace testing_support {

// A transport with no network: records every request and answers each with the
// next scripted response (the last one again once the script runs out).
class ScriptedHttp : public platform::HttpClient {
 public:
  // A 200 answer whose body arrives in pieces of pieceSize bytes (0: whole).
  static platform::HttpResponse Reply(std::string_view body, size_t pieceSize = 0, int status = 200) {
    platform::HttpResponse r;
    r.answered = true;
    r.status = status;
    size_t step = pieceSize == 0 ? std::max<size_t>(body.size(), 1) : pieceSize;
    for (size_t i = 0; i < body.size(); i += step) {
      std::string_view piece = body.substr(i, step);
      r.pieces.emplace_back(piece.begin(), piece.end());
    }
    return r;
  }
  static platform::HttpResponse NoAnswer(std::string error = "Could not connect to server") {
    platform::HttpResponse r;
    r.error = std::move(error);
    return r;
  }

  platform::HttpResponse Get(const platform::HttpRequest& request) override {
    requests.push_back(request);
    if (responses.empty()) return NoAnswer();
    size_t i = std::min(requests.size() - 1, responses.size() - 1);
    return responses[i];
  }

  std::vector<platform::HttpResponse> responses;
  std::vector<platform::HttpRequest> requests;
};

}  // namespace testing_support
