#pragma once
#include <cstdarg>
#include <memory>
#include <string>

// The program's text log: one timestamped line per Printf, "zovLog.txt" in the
// save folder by default, started empty by the first line of each run. Every line
// is flushed at once so that a crash keeps the log.
class Log {
 public:
  static Log* Instance();
  static void Create(const char* fileName, bool append);
  static void Destroy();

  void Printf(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void PrintfRaw(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void SetTimestamps(bool on);
  void SetFileName(const char* name);
  void Open();
  void Flush();
  void Close();

  // The asctime text of a moment, without its newline ("Thu Jan  1 00:00:00 1970").
  static std::string AscTime(long long seconds);

  // Forgets that this run opened the log, so the next open starts it empty (tests).
  static void ResetRun();

 private:
  struct Impl;
  Log();
  ~Log();
  void WriteFormatted(const char* format, va_list args);

  std::unique_ptr<Impl> impl_;
  static Log* instance_;
};
