#include "engine/App.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <optional>

#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/SaveHeader.h"
#include "engine/platform/Backend.h"
#include "engine/platform/FileSystem.h"

App* App::instance_ = nullptr;
int64_t App::epoch_ = 0;

namespace {

platform::FileSystem& Files() { return *platform::Get().files; }

bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}

// Splits a path into its folder (with the trailing '/') and its last name.
std::pair<std::string, std::string> SplitPath(const std::string& path) {
  size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return {"", path};
  return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

// The path of an existing file whose name differs only in case, or the path
// unchanged. Asset names keep the spelling they were given on a system that
// ignores case ("bIRD2.wav"), so this runs on every miss.
std::string FindIgnoringCase(const std::string& path, const std::vector<std::string>& listing) {
  auto [folder, name] = SplitPath(path);
  for (const std::string& entry : listing) {
    if (EqualsIgnoringCase(entry, name)) return folder + entry;
  }
  return path;
}

}  // namespace

App::App() {
  instance_ = this;
  epoch_ = Clock::Now();
  SeedRandom(static_cast<uint32_t>(Clock::Now()));
}

App::~App() {
  if (instance_ == this) instance_ = nullptr;
}

std::string App::ProgramFolder() {
  std::string exe = Files().ExecutablePath();
  auto [folder, name] = SplitPath(exe);
  return folder.empty() ? std::string("./") : folder;
}

std::string App::ProgramBaseName() {
  auto [folder, name] = SplitPath(Files().ExecutablePath());
  return name.substr(0, name.find('.'));
}

std::string App::SaveFolder() {
  platform::FileSystem& files = Files();
  if (std::optional<std::string> documents = files.DocumentsFolder()) {
    std::string zov = *documents + "/ZOV";
    std::string own = zov + "/" + ProgramBaseName();
    if (files.MakeFolder(zov) && files.MakeFolder(own) && files.IsWritableFolder(own)) {
      saveFolderFallback_ = false;
      return own + "/";
    }
  }
  // Without a usable documents folder, saves and the log go beside the program
  // (the log says so in its first line).
  saveFolderFallback_ = true;
  return ProgramFolder();
}

std::string App::ResolveCase(const std::string& path) {
  platform::FileSystem& files = Files();
  if (files.IsFile(path)) return path;
  auto [folder, name] = SplitPath(path);
  auto it = folderListings_.find(folder);
  if (it == folderListings_.end()) {
    it = folderListings_.emplace(folder, files.ListFolder(folder.empty() ? "." : folder)).first;
  }
  return FindIgnoringCase(path, it->second);
}

std::string App::AssetPath(const char* folder, const std::string& name) {
  if (!probed_) {
    // The first picture or sound request decides, for the rest of the run,
    // whether the asset folders lie beside the program or one level up.
    probed_ = true;
    parentFolders_ = !Files().IsFolder(ProgramFolder() + folder);
  }
  std::string relative = (parentFolders_ ? std::string("../") : std::string()) + folder + "/" + name;
  return ResolveCase(ProgramFolder() + relative);
}

std::string App::GetImagePath(const std::string& name) { return AssetPath("images", name); }

std::string App::GetSoundPath(const std::string& name) { return AssetPath("sounds", name); }

std::string App::GetSaveFilePath(int slot) {
  return SaveFolder() + GetSaveBaseName() + std::to_string(slot) + ".zov";
}

int64_t App::ElapsedSeconds() {
  int64_t now = Clock::Now();
  if (now < epoch_) epoch_ = now;
  return now - epoch_;
}

bool App::WriteSaveFile(const void* data, size_t size, int slot) {
  if (size == 0 || size > UINT32_MAX) return false;
  SaveHeader header;
  header.epoch = static_cast<uint32_t>(std::clamp<int64_t>(epoch_, 0, UINT32_MAX));
  header.payloadSize = static_cast<uint32_t>(size);
  std::vector<uint8_t> bytes(SaveHeader::kSize + size);
  auto encoded = header.Encode();
  std::copy(encoded.begin(), encoded.end(), bytes.begin());
  std::memcpy(bytes.data() + SaveHeader::kSize, data, size);
  return Files().WriteFileAtomically(GetSaveFilePath(slot), bytes);
}

bool App::ReadSaveFileKeepEpoch(void* buffer, size_t size, int slot, uint32_t& fileEpoch) {
  std::optional<std::vector<uint8_t>> bytes = Files().ReadFile(GetSaveFilePath(slot), SaveHeader::kSize + size);
  if (!bytes) return false;
  std::optional<std::span<const uint8_t>> payload = SavePayload(*bytes, size, fileEpoch);
  if (!payload) return false;
  std::memcpy(buffer, payload->data(), size);
  return true;
}

bool App::ReadSaveFile(void* buffer, size_t size, int slot) {
  uint32_t fileEpoch = 0;
  if (!ReadSaveFileKeepEpoch(buffer, size, slot, fileEpoch)) return false;
  epoch_ = fileEpoch;
  return true;
}

int App::DeleteSaveFile(int slot) { return Files().RemoveFile(GetSaveFilePath(slot)); }

namespace {

// The text of the settings file in the program folder, nothing when the file is
// missing or the folder and file name together reach 255 characters.
std::optional<std::string> ReadIniText(const char* fileName) {
  std::string folder = App::ProgramFolder();
  if (folder.size() + std::strlen(fileName) >= 255) return std::nullopt;
  platform::FileSystem& files = Files();
  std::string path = folder + fileName;
  if (!files.IsFile(path)) path = FindIgnoringCase(path, files.ListFolder(folder));
  std::optional<std::vector<uint8_t>> bytes = files.ReadFile(path, 1 << 20);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return std::string();
  size_t e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

// The trimmed value of the first line "key = value" inside the section, the
// names matched whatever their case; nothing when no such line exists.
std::optional<std::string> FindIniValue(const std::string& text, const char* section, const char* key) {
  size_t pos = 0;
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) pos = 3;  // a UTF-8 byte-order mark
  bool inSection = false;
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string line = Trim(text.substr(pos, end - pos));
    pos = end + 1;
    if (line.empty() || line[0] == ';') continue;
    if (line[0] == '[') {
      size_t close = line.find(']');
      inSection = close != std::string::npos && EqualsIgnoringCase(Trim(line.substr(1, close - 1)), section);
      continue;
    }
    if (!inSection) continue;
    size_t eq = line.find('=');
    if (eq == std::string::npos || !EqualsIgnoringCase(Trim(line.substr(0, eq)), key)) continue;
    return Trim(line.substr(eq + 1));
  }
  return std::nullopt;
}

}  // namespace

int ReadIniInt(const char* key, int defaultValue, const char* fileName) {
  std::optional<std::string> text = ReadIniText(fileName);
  return text ? ParseIniInt(*text, "zov", key, defaultValue) : defaultValue;
}

std::string ReadIniString(const char* key, const std::string& defaultValue, const char* fileName) {
  std::optional<std::string> text = ReadIniText(fileName);
  return text ? ParseIniString(*text, "zov", key, defaultValue) : defaultValue;
}

int ParseIniInt(const std::string& text, const char* section, const char* key, int defaultValue) {
  std::optional<std::string> found = FindIniValue(text, section, key);
  if (!found) return defaultValue;
  // The value: optional sign, then decimal digits; anything after them is
  // ignored and a value without digits reads as 0. The digits add up in an
  // unsigned 32-bit word that wraps, as the Windows reader's do: 4294967301
  // reads 5, and 2147483648 and up come back negative.
  const std::string& value = *found;
  size_t i = 0;
  bool negative = false;
  if (i < value.size() && (value[i] == '-' || value[i] == '+')) negative = value[i++] == '-';
  uint32_t result = 0;
  while (i < value.size() && std::isdigit(static_cast<unsigned char>(value[i]))) {
    result = result * 10 + static_cast<uint32_t>(value[i++] - '0');
  }
  return static_cast<int>(negative ? 0u - result : result);
}

std::string ParseIniString(const std::string& text, const char* section, const char* key,
                           const std::string& defaultValue) {
  return FindIniValue(text, section, key).value_or(defaultValue);
}
