/*
 * File access goes straight to POSIX calls, with failures returned as empty results, false or a
 * status code. DocumentsFolder joins the environment, the user-dirs.dirs settings and the folder
 * helpers to find or create a place for documents. Saving goes through a temporary file:
 * WriteFileAtomically fills it by way of the overridable WriteSome, syncs it, renames it over the
 * target and then syncs the folder. Descriptors are closed within the method that opened them.
 */
#include "engine/platform/posix/PosixFileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform::posix {
namespace {

// An unset or empty HOME falls back to the user database; an empty result means no home is known.
std::string HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && *pw->pw_dir) return pw->pw_dir;
  return {};
}

std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return {};
  size_t e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

}  // namespace

std::string PosixFileSystem::ExecutablePath() {
  std::vector<char> buffer(256);
  for (;;) {
    ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (n < 0) return {};
    // readlink cuts long paths silently and adds no terminator. A result that fills the buffer may
    // be cut, so it is read again at twice the size.
    if (static_cast<size_t>(n) < buffer.size()) return std::string(buffer.data(), static_cast<size_t>(n));
    buffer.resize(buffer.size() * 2);
  }
}

// Starts from home + "/Documents" and lets the settings file override it. Later valid lines
// replace earlier ones, and a missing file keeps the default.
std::string PosixFileSystem::DocumentsFolderFor(const std::string& home, const std::string& configHome,
                                                FileSystem& files) {
  std::string folder = home + "/Documents";
  std::string dirsFile = (configHome.empty() ? home + "/.config" : configHome) + "/user-dirs.dirs";
  if (auto bytes = files.ReadFile(dirsFile, 64 * 1024)) {
    std::string text(bytes->begin(), bytes->end());
    size_t pos = 0;
    while (pos < text.size()) {
      size_t end = text.find('\n', pos);
      if (end == std::string::npos) end = text.size();
      std::string line = Trim(text.substr(pos, end - pos));
      pos = end + 1;
      const std::string key = "XDG_DOCUMENTS_DIR=";
      // rfind with position 0 tests for a prefix, which also passes over comment lines.
      if (line.rfind(key, 0) != 0) continue;
      std::string value = Trim(line.substr(key.size()));
      if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        value = value.substr(1, value.size() - 2);
      }
      if (value.rfind("$HOME", 0) == 0) {
        // With home "/home/u", the value "$HOME/Docs" becomes "/home/u/Docs".
        value = home + value.substr(5);
      } else if (value.empty() || value.front() != '/') {
        continue;  // only absolute paths or $HOME-relative ones are valid
      }
      // A documents folder equal to the home folder itself means "not set".
      if (Trim(value) != home && Trim(value) != home + "/") folder = value;
    }
  }
  return folder;
}

std::optional<std::string> PosixFileSystem::DocumentsFolder() {
  std::string home = HomeFolder();
  if (home.empty()) return std::nullopt;
  const char* config = std::getenv("XDG_CONFIG_HOME");
  std::string folder = DocumentsFolderFor(home, config ? config : "", *this);
  // The folder may be configured but not yet exist, so it is created on first use.
  if (!IsFolder(folder) && !MakeFolder(folder)) return std::nullopt;
  return folder;
}

bool PosixFileSystem::MakeFolder(const std::string& path) {
  if (mkdir(path.c_str(), 0755) == 0) return true;
  // Something already there is a success only if it is a folder. Missing parents are not created,
  // so they make this fail.
  return errno == EEXIST && IsFolder(path);
}

bool PosixFileSystem::IsFolder(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool PosixFileSystem::IsFile(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool PosixFileSystem::IsWritableFolder(const std::string& path) {
  // Creating entries in a folder takes search permission as well as write permission.
  return IsFolder(path) && access(path.c_str(), W_OK | X_OK) == 0;
}

std::vector<std::string> PosixFileSystem::ListFolder(const std::string& path) {
  std::vector<std::string> names;
  DIR* dir = opendir(path.c_str());
  if (!dir) return names;
  while (dirent* entry = readdir(dir)) {
    if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
    names.emplace_back(entry->d_name);
  }
  closedir(dir);
  return names;
}

// Returns at most maxBytes and cuts longer files without an error. An empty file gives an empty
// vector, whereas nullopt means the read failed.
std::optional<std::vector<uint8_t>> PosixFileSystem::ReadFile(const std::string& path, size_t maxBytes) {
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  // A folder can be opened read-only, so it has to be refused here.
  if (fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    close(fd);
    return std::nullopt;
  }
  std::vector<uint8_t> bytes;
  uint8_t chunk[65536];
  while (bytes.size() < maxBytes) {
    size_t want = std::min(sizeof chunk, maxBytes - bytes.size());
    ssize_t n = read(fd, chunk, want);
    if (n < 0) {
      // A signal arrived before any data was read; nothing is lost by trying again.
      if (errno == EINTR) continue;
      close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    bytes.insert(bytes.end(), chunk, chunk + n);
  }
  close(fd);
  return bytes;
}

long PosixFileSystem::WriteSome(int fd, const uint8_t* data, size_t size) {
  return static_cast<long>(write(fd, data, size));
}

// Readers of path see the old content or the complete new content. The temporary file sits beside
// the target because rename cannot cross file systems.
bool PosixFileSystem::WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes) {
  std::string temp = path + ".tmp";
  int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = true;
  size_t done = 0;
  while (done < bytes.size()) {
    // A write may accept fewer bytes than offered, so the loop continues from what was taken.
    long n = WriteSome(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = false;
      break;
    }
    done += static_cast<size_t>(n);
  }
  // The data must reach the disk before the rename, or a power cut could leave the final name on
  // incomplete content.
  if (ok && fsync(fd) != 0) ok = false;
  // Runs even after a failure, to release the descriptor; a late write error can also surface
  // here.
  if (close(fd) != 0) ok = false;
  if (ok && rename(temp.c_str(), path.c_str()) != 0) ok = false;
  if (!ok) {
    // The target has not been touched at this point, so only the temporary file needs removing.
    unlink(temp.c_str());
    return false;
  }
  SyncFolderOf(path);
  return true;
}

void PosixFileSystem::SyncFolderOf(const std::string& path) {
  // The rename lives in the folder: until the folder is synced, a power cut
  // can bring back the old name (the old file, or none for a first save).
  // The new file is in place either way, so a folder that cannot be synced
  // (some file systems refuse) does not fail the write.
  const size_t slash = path.find_last_of('/');
  // "saves/a.dat" gives "saves", "a.dat" gives "." and "/a.dat" gives "/".
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

// Passes on the C result, where 0 means success, unlike the bool of RenameFile.
int PosixFileSystem::RemoveFile(const std::string& path) { return std::remove(path.c_str()); }

// An existing file at the destination is replaced.
bool PosixFileSystem::RenameFile(const std::string& from, const std::string& to) {
  return std::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace platform::posix
