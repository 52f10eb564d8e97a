#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

// Files and folders. Paths use '/'.
class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // Full path of the running program file.
  virtual std::string ExecutablePath() = 0;
  // The user's documents folder, created when missing; nullopt when it cannot
  // be had (no home folder).
  virtual std::optional<std::string> DocumentsFolder() = 0;

  // Creates one folder; true when it exists afterwards.
  virtual bool MakeFolder(const std::string& path) = 0;
  virtual bool IsFolder(const std::string& path) = 0;
  virtual bool IsFile(const std::string& path) = 0;
  // True when a file could be created in the folder.
  virtual bool IsWritableFolder(const std::string& path) = 0;
  // The names in a folder (no "." or ".."); empty when it cannot be read.
  virtual std::vector<std::string> ListFolder(const std::string& path) = 0;

  // Reads at most maxBytes from the start of a file; nullopt when it does not open
  // or cannot be read.
  virtual std::optional<std::vector<uint8_t>> ReadFile(const std::string& path,
                                                       size_t maxBytes = SIZE_MAX) = 0;
  // Writes the whole file through a temporary file in the same folder, synced and
  // renamed over the old one, then syncs the folder so the rename lasts. On any
  // failure the old file is untouched and the result is false.
  virtual bool WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes) = 0;
  // Removes a file; 0 on success as the C library's remove.
  virtual int RemoveFile(const std::string& path) = 0;
  virtual bool RenameFile(const std::string& from, const std::string& to) = 0;
};

}  // namespace platform
