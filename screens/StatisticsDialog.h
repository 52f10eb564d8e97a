#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/Popup.h"
#include "game/Records.h"

class GridImage;
class ScoreUploaderHandle;
struct ScoreSubmission;

// "YOUR STATISTICS" beside "INTERNET STATISTICS": thirteen figures of the
// current tribe, taken when the dialog is built, and the tribe's ranks as the
// score server last returned them. Refresh sends the figures and shows the new
// ranks; the notice banner tells how it went. Built as a local object over the
// puzzles screen and run modally.
//
// A refresh takes three frames so that the waiting notice is on screen before
// the upload blocks the game: the click asks for it, the next overlay shows the
// notice, and the update after that uploads.
class StatisticsDialog : public Popup {
 public:
  static constexpr int kOkId = 1;
  static constexpr int kRefreshId = 2;
  static constexpr int kFirstRankId = 3;  // row r's rank field is kFirstRankId + r
  static constexpr int kRows = 13;
  static constexpr int kContentWidth = 490, kContentHeight = 350;
  static constexpr int32_t kScore = 888;
  static constexpr int32_t kVersion = kRecordVersion;

  // Makes the handle of one upload; by default one over zov.ini's server and
  // the platform's transport.
  using MakeUploader = std::function<std::unique_ptr<ScoreUploaderHandle>()>;

  // The frame's style (2 orange, any other green).
  explicit StatisticsDialog(int style, MakeUploader makeUploader = {});
  ~StatisticsDialog() override;

  bool OnMouse(EventType, int, int) override { return false; }
  // Escape and Enter are OK (consumed).
  bool OnKey(EventType type, int keyCode, int character) override;
  // OK closes, Refresh asks for an upload; every click is consumed.
  bool OnNotify(NotifyCode code, int parameter) override;
  int GetResult() override { return result_; }
  void DrawContents() override {}
  // The notice banner, and the waiting notice of a refresh asked for.
  void DrawOverlay() override;
  // The fades, then the upload of a refresh whose notice is on screen.
  void OnUpdate() override;

  // Sends the figures and, when the server answered with the tribe's line,
  // keeps its ranks in the tribe's record and shows them. Nothing is sent
  // without a tribe name; any failure keeps the ranks the record held.
  void RefreshRanks();
  // The ranks held in the tribe's record, in the thirteen rank fields.
  void ShowRanks();

  // What a refresh sends: the tribe's figures as they stand, with the
  // puzzles counted when the dialog was built.
  ScoreSubmission Submission() const;
  // Row r's figure as the left column shows it, from the figures as they stand.
  std::string ValueText(int row) const;
  // The text of row r's rank field.
  std::string RankText(int row) const;
  int GetPuzzlesSolved() const { return puzzlesSolved_; }

 private:
  MakeUploader makeUploader_;
  std::unique_ptr<GridImage> frame_;
  int contentLeft_ = 0, contentTop_ = 0;
  int puzzlesSolved_ = 0;
  int result_ = -1;
  bool refreshRequested_ = false;
  bool refreshPending_ = false;
};
