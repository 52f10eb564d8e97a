#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

// The temporary root of this test run (made by the test main, removed at exit).
const std::filesystem::path& RunRoot();

// A fresh, empty folder below the run root.
std::filesystem::path FreshFolder(const std::string& hint);

void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);
void WriteText(const std::filesystem::path& path, const std::string& text);
std::vector<uint8_t> ReadBytes(const std::filesystem::path& path);
std::string ReadText(const std::filesystem::path& path);

}  // namespace testing_support
