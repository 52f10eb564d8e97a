#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The application base: the game's one application object derives from it and
// supplies the title, sizes, state and the loading and saving of its slots.
// It owns the program's folders, the game clock's epoch and the save container.
class App {
 public:
  App();
  virtual ~App();

  // The one application object (null before it is built).
  static App* Instance() { return instance_; }

  virtual std::string GetImagePath(const std::string& name);
  virtual std::string GetSoundPath(const std::string& name);
  virtual std::string GetSaveFilePath(int slot);
  virtual const char* GetTitle() = 0;
  virtual const char* GetSaveBaseName() = 0;
  virtual int GetWidth() = 0;
  virtual int GetHeight() = 0;
  virtual int GetColourDepth() = 0;
  virtual int GetState() = 0;
  virtual int GetFrameRate() { return 30; }
  virtual bool AskYesNo() { return true; }
  virtual bool IsWindowed() = 0;
  virtual bool Load(int slot) = 0;
  virtual bool Save(int slot) = 0;

  // The game clock: seconds since the epoch that travels with the save files.
  // When the system clock was set back before the epoch, the epoch moves to now.
  static int64_t ElapsedSeconds();
  static int64_t Epoch() { return epoch_; }
  static void SetEpoch(int64_t epoch) { epoch_ = epoch; }

  // The save container. A write goes through a temporary file, so a failed write
  // leaves the old file as it was. A read checks the magic and the payload size;
  // ReadSaveFile then makes the file's epoch the clock's.
  bool WriteSaveFile(const void* data, size_t size, int slot);
  bool ReadSaveFile(void* buffer, size_t size, int slot);
  // As ReadSaveFile, but leaves the clock alone and hands back the file's epoch,
  // for callers with further checks to pass before the file counts as read.
  bool ReadSaveFileKeepEpoch(void* buffer, size_t size, int slot, uint32_t& fileEpoch);
  int DeleteSaveFile(int slot);

  // The program's folder (with its trailing '/') and its file name up to the first '.'.
  static std::string ProgramFolder();
  static std::string ProgramBaseName();
  // Where saves and the log live: documents/ZOV/<base name>/, or the program
  // folder when that cannot be had or written.
  std::string SaveFolder();
  bool UsesProgramFolderForSaves() const { return saveFolderFallback_; }

 protected:
  // The folder probe's state: the first picture or sound request tests the
  // asset folder, and when it is missing the parent's folders serve.
  bool probed_ = false;
  bool parentFolders_ = false;

 private:
  std::string AssetPath(const char* folder, const std::string& name);
  std::string ResolveCase(const std::string& path);

  static App* instance_;
  static int64_t epoch_;
  bool saveFolderFallback_ = false;
  std::map<std::string, std::vector<std::string>> folderListings_;
};

// One integer of the settings file (section "zov" of the named file in the
// program folder); the default when the file, the section or the key is missing,
// or when the folder and file name together reach 255 characters.
int ReadIniInt(const char* key, int defaultValue, const char* fileName);

// The integer a GetPrivateProfileInt-style reader finds for section/key in the
// text of an ini file, or the default.
int ParseIniInt(const std::string& text, const char* section, const char* key, int defaultValue);

// The same for a text value, trimmed of blanks at both ends; the default when the
// key is missing (an empty value is a value).
std::string ReadIniString(const char* key, const std::string& defaultValue, const char* fileName);
std::string ParseIniString(const std::string& text, const char* section, const char* key,
                           const std::string& defaultValue);
