#pragma once
#include "engine/platform/FileSystem.h"

namespace platform::posix {

class PosixFileSystem : public FileSystem {
 public:
  std::string ExecutablePath() override;
  std::optional<std::string> DocumentsFolder() override;
  bool MakeFolder(const std::string& path) override;
  bool IsFolder(const std::string& path) override;
  bool IsFile(const std::string& path) override;
  bool IsWritableFolder(const std::string& path) override;
  std::vector<std::string> ListFolder(const std::string& path) override;
  std::optional<std::vector<uint8_t>> ReadFile(const std::string& path, size_t maxBytes) override;
  bool WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes) override;
  int RemoveFile(const std::string& path) override;
  bool RenameFile(const std::string& from, const std::string& to) override;

  // The documents folder named by XDG_DOCUMENTS_DIR in user-dirs.dirs under the
  // given config folder, with $HOME expanded; else home + "/Documents".
  static std::string DocumentsFolderFor(const std::string& home, const std::string& configHome,
                                        FileSystem& files);

 protected:
  // One write(2) call; tests override it to make a write fail part way.
  virtual long WriteSome(int fd, const uint8_t* data, size_t size);

 private:
  // Makes a rename in the file's folder last through a power cut.
  static void SyncFolderOf(const std::string& path);
};

}  // namespace platform::posix
