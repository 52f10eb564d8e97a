// The score server's reply, as any bytes in any pieces: the first input byte
// picks the piece size, the rest is the body.
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "screens/score/ScoreUploader.h"

namespace {

// Gives the prepared reply to whatever request is made, so the uploader's reply handling runs
// without a network.
class PieceTransport : public platform::HttpClient {
 public:
  platform::HttpResponse Get(const platform::HttpRequest&) override { return response; }
  platform::HttpResponse response;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Prepare();
  if (size == 0) return 0;
  // A piece size of zero would keep the loop below from advancing, so a zero byte stands for 256.
  const size_t piece = data[0] == 0 ? 256 : data[0];
  PieceTransport transport;
  transport.response.answered = true;
  transport.response.status = 200;
  for (size_t i = 1; i < size; i += piece) {
    // The last piece stops at the end of the input: 8 bytes in pieces of 3 give bytes 1 to 3, 4 to
    // 6, and 7 alone.
    transport.response.pieces.emplace_back(data + i, data + std::min(size, i + piece));
  }
  ScoreServerSettings settings;
  settings.address = "http://127.0.0.1:9/scoresKH2.php";
  ScoreUploader uploader(settings, &transport);
  ScoreSubmission tribe;
  tribe.name = "Fuzz";
  tribe.score = 888;
  const bool success = uploader.Submit(tribe);
  FUZZ_REQUIRE(uploader.GetResultText().size() < ScoreUploader::kLineSize);
  // The check runs one way: a success must say so, while a failure may show other text.
  FUZZ_REQUIRE(!success || uploader.GetResultText().find("success") != std::string::npos);
  if (uploader.GetRecord()) {
    FUZZ_REQUIRE(uploader.GetRecord()->integers[0] != 0);
    FUZZ_REQUIRE(uploader.GetRecord()->name.find(',') == std::string::npos);
  }
  return 0;
}
