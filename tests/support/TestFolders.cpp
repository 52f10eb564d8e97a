/*
 * Gives a test run one temporary root with numbered folders below it, and reads and writes whole
 * files for the tests. The root is made on the first call of RunRoot and stays the same for the
 * rest of the process.
 */
#include "tests/support/TestFolders.h"

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>

namespace testing_support {
namespace {

std::filesystem::path MakeRunRoot() {
  std::random_device rd;
  std::filesystem::path base = std::filesystem::temp_directory_path();
  for (;;) {
    std::filesystem::path candidate = base / ("tiwara-test-" + std::to_string(rd()));
    // False means the name is already taken, so another number is tried; other errors throw.
    if (std::filesystem::create_directory(candidate)) return candidate;
  }
}

}  // namespace

const std::filesystem::path& RunRoot() {
  static const std::filesystem::path root = MakeRunRoot();
  return root;
}

std::filesystem::path FreshFolder(const std::string& hint) {
  static std::atomic<int> counter{0};
  // The counter is shared by all hints, so "test" and then "home" give test-1 and home-2.
  std::filesystem::path p = RunRoot() / (hint + "-" + std::to_string(++counter));
  std::filesystem::remove_all(p);
  std::filesystem::create_directories(p);
  return p;
}

void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void WriteText(const std::filesystem::path& path, const std::string& text) {
  WriteBytes(path, std::vector<uint8_t>(text.begin(), text.end()));
}

std::vector<uint8_t> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened gives an empty vector, the same as an empty file.
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string ReadText(const std::filesystem::path& path) {
  auto bytes = ReadBytes(path);
  return std::string(bytes.begin(), bytes.end());
}

}  // namespace testing_support
