/*
 * Composes 800 x 600 mock-up screens from finished pictures and writes them as PNG files.
 * WriteReview builds two fonts from the font sheets in the picture map, calls one function per
 * screen, keeps the resulting canvases in a list and then saves them, followed by the island
 * reviews. The screen functions share small helpers that look a picture up by name, cut one cell
 * out of a grid, assemble a frame or place a labelled button. Drawing order matters throughout,
 * since later calls paint over earlier ones. Positions are fixed pixel coordinates, so a picture
 * that changes size may need its screen adjusted.
 */
#include "Review.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Draw.h"
#include "ImageWrite.h"
#include "IslandReview.h"
#include "engine/GlyphLayout.h"
#include "game/FontGlyphs.h"
#include "game/ImageFiles.h"

namespace artgen {
namespace {

using Pictures = std::map<std::string, const Canvas*>;

// Looks a picture up by its file name. A name that is not in the map gives a shared 1 x 1 canvas
// instead of an error, so a partial set of pictures still produces every screen, with gaps. The
// reference points into the map's canvases or at that static one, so callers may hold it for as
// long as the pictures live.
const Canvas& Pic(const Pictures& p, const ImageFile& file) {
  static Canvas empty(1, 1);
  auto it = p.find(file.name);
  return it == p.end() ? empty : *it->second;
}

// Text from a font sheet, as the game draws it: the game's own glyph layout
// places the table on the sheet and measures; each glyph's cell is copied at
// the pen (the cell's own top is not an offset), advancing by its width plus
// the spacing.
struct SheetFont {
  // The sheet must outlive the font, because only the pointer is kept. Its width is passed to the
  // layout, which needs it to work out where each glyph of the table lies, so the table has to
  // belong to this very sheet.
  SheetFont(const Canvas* sheet, const Glyph* table, int spacing) : sheet(sheet) {
    layout.Place(table, sheet->Width());
    layout.SetLetterSpacing(spacing);
  }

  int Width(const std::string& text) const {
    // The layout reads unsigned bytes up to the terminating zero, so the measured text ends at the
    // first zero byte.
    return layout.TextWidth(reinterpret_cast<const unsigned char*>(text.c_str()));
  }
  // align: 0 left, 1 centre, 2 right (as the labels do).
  void Draw(Canvas& dst, const std::string& text, int x, int y, Rgb colour, int align = 0) const {
    // Alignment only moves the starting pen position; drawing then runs left to right in all
    // cases. Centring uses integer division, so a text 75 wide centred on 100 starts at 63.
    if (align == 1) x -= Width(text) / 2;
    if (align == 2) x -= Width(text);
    cairo_t* cr = dst.Cr();
    for (char c : text) {
      // The cast keeps characters above 127 from turning into negative glyph codes where char is
      // signed.
      const Rect g = layout.GlyphRect(static_cast<unsigned char>(c));
      int w = g.Width(), h = g.Height();
      cairo_save(cr);
      // The clip limits painting to this glyph's cell. Without it the mask below would print the
      // whole sheet, neighbouring glyphs included. The save and restore around it matter because
      // cairo clips only ever shrink.
      cairo_rectangle(cr, x, y, w, h);
      cairo_clip(cr);
      SetColor(cr, colour);
      // The sheet acts as a mask: its alpha decides where the current colour lands, so one sheet
      // serves every text colour. Shifting it by the cell's left and top brings the glyph to the
      // pen.
      cairo_mask_surface(cr, sheet->Surface(), x - g.left, y - g.top);
      cairo_restore(cr);
      x += w + layout.LetterSpacing();
    }
  }

  const Canvas* sheet;
  GlyphLayout layout;
};

// Paints a whole picture with its top left corner at x, y. The overlap in name with
// SheetFont::Draw is harmless, as that one is a member and takes text.
void Draw(Canvas& dst, const Pictures& p, const ImageFile& file, double x, double y, double alpha = 1.0) {
  dst.Paint(Pic(p, file), x, y, alpha);
}

// One cell of a grid picture, in the grid the game cuts it into.
void Cell(Canvas& dst, const Pictures& p, const ImageFile& file, int index, double x, double y,
          double alpha = 1.0) {
  const Canvas& src = Pic(p, file);
  // Cell size comes from the picture's real size and the grid in its ImageFile, rounded down. For
  // the 1 x 1 fallback any grid of several columns gives a width of 0, so nothing is painted.
  int cw = src.Width() / file.columns, ch = src.Height() / file.rows;
  cairo_t* cr = dst.Cr();
  cairo_save(cr);
  cairo_rectangle(cr, x, y, cw, ch);
  cairo_clip(cr);
  // Cells count along the rows from 0. In a grid of 4 columns, index 6 is column 2, row 1, so the
  // source is moved left by two cells and up by one, and the clip hides the rest.
  cairo_set_source_surface(cr, src.Surface(), x - (index % file.columns) * cw,
                           y - (index / file.columns) * ch);
  cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
}

// A nine-patch frame as the game assembles it, at least w x h, in whole cells.
std::pair<int, int> Frame(Canvas& dst, const Pictures& p, const ImageFile& file, int x, int y, int w, int h,
                          double alpha = 1.0) {
  const Canvas& src = Pic(p, file);
  // The cells are taken to be square and to lie in a single row, so the picture's height is also
  // the cell's width.
  int cell = src.Height();
  // Rounds up to whole cells, and never below two each way so that all four corners fit. With
  // 64-pixel cells a width of 360 gives (360 + 63) / 64 = 6 columns, or 384 pixels. Callers must
  // therefore lay out from the returned size, not from the one they asked for.
  int cols = std::max(2, (w + cell - 1) / cell), rows = std::max(2, (h + cell - 1) / cell);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      bool top = r == 0, bottom = r == rows - 1, left = c == 0, right = c == cols - 1;
      // The strip's order is not reading order. Row by row, the frame uses cells 8, 1, 0 for the
      // top, 3, 7, 2 for the middle and 5, 4, 6 for the bottom; the edge and centre cells repeat
      // as often as needed.
      int index = top ? (left ? 8 : right ? 0 : 1) : bottom ? (left ? 5 : right ? 6 : 4) : (left ? 3 : right ? 2 : 7);
      Cell(dst, p, file, index, x + c * cell, y + r * cell, alpha);
    }
  return {cols * cell, rows * cell};
}

// WriteReview fills this by position, so the order of the members counts. The screens use display
// for headings and button labels, and ui for values and running text.
struct Fonts {
  SheetFont ui, display;
};

// Draws one state of a button strip and centres its label. The state is the cell index: 0 normal,
// 1 hover, 2 pressed. Both 1 and 2 take the hover colour. The strip is expected to have a single
// row, since the label is placed from the full picture height.
void ButtonAt(Canvas& dst, const Pictures& p, const Fonts& f, const ImageFile& file, int x, int y,
              const std::string& label, int state, Rgb normal = {0, 0, 0}, Rgb hover = Rgb8(85, 85, 85)) {
  const Canvas& src = Pic(p, file);
  int fw = src.Width() / file.columns, fh = src.Height();
  Cell(dst, p, file, state, x, y);
  // Buttons such as the arrows carry their sign in the picture and pass an empty label.
  if (label.empty()) return;
  int lx = x + fw / 2, ly = y + (fh - 27) / 2;
  // A pressed button's label moves 2 pixels right and down along with its face. The comma makes
  // both shifts depend on the condition.
  if (state == 2) lx += 2, ly += 2;
  f.display.Draw(dst, label, lx, ly, state ? hover : normal, 1);
}

// A plain backdrop for the dialogs: a vertical sea gradient over the whole canvas with a green
// ellipse on it. The path is cleared after each fill so that no earlier shape joins the next one.
void IslandStandIn(Canvas& c) {
  // The island pictures come later; a soft sea and shore stand in for the view.
  cairo_t* cr = c.Cr();
  cairo_rectangle(cr, 0, 0, 800, 600);
  FillVertical(cr, 0, 600, Hex(0x4fb3c9), Hex(0x1f6f9a));
  cairo_new_path(cr);
  Ellipse(cr, 560, 260, 300, 200);
  FillVertical(cr, 60, 460, Hex(0x9ccc65), Hex(0x7cb342));
  cairo_new_path(cr);
}

const Rgb kBrown = Rgb8(69, 34, 0), kWhite{1, 1, 1}, kBlack{0, 0, 0};

// The island view goes down first and the panel over it, then texts and buttons, and the hand last
// so that it lies on top. The first three buttons show the normal, hover and pressed states side
// by side.
Canvas MainScreen(const Pictures& p, const Fonts& f) {
  Canvas c(800, 600);
  DrawIslandView(c, p, 500, 500);
  Draw(c, p, Images::MainPanel, 0, 0);
  f.display.Draw(c, "Population", 100, 46, kBrown, 1);
  f.ui.Draw(c, "12", 100, 86, kWhite, 1);
  f.display.Draw(c, "Food", 100, 122, kBrown, 1);
  f.ui.Draw(c, "240", 100, 161, kWhite, 1);
  f.display.Draw(c, "Tech Points ", 101, 198, kBrown, 1);
  f.ui.Draw(c, "3333", 100, 237, kWhite, 1);
  f.display.Draw(c, "Name", 306, 482, kBrown, 2);
  f.ui.Draw(c, "Kalani Moana", 330, 488, kWhite);
  f.display.Draw(c, "Skill", 306, 510, kBrown, 2);
  f.ui.Draw(c, "Master Farmer", 330, 515, kWhite);
  f.display.Draw(c, "Action", 306, 537, kBrown, 2);
  f.ui.Draw(c, "Fishing", 330, 544, kWhite);
  f.display.Draw(c, "Food available to villagers: 240", 496, 575, kWhite, 1);
  ButtonAt(c, p, f, Images::MainButton1, 78, 357, "Puzzles", 0);
  ButtonAt(c, p, f, Images::MainButton2, 21, 405, "Map", 1);
  ButtonAt(c, p, f, Images::MainButton3, 56, 445, " Tech", 2);
  ButtonAt(c, p, f, Images::MainButton1, 38, 501, "Collections", 0);
  ButtonAt(c, p, f, Images::MainButton4, 57, 551, "Menu", 0);
  ButtonAt(c, p, f, Images::DetailButton, 681, 485, "Detail", 0);
  ButtonAt(c, p, f, Images::MenuButton, 430, 0, "Replay Tutorial Instruction", 0, kWhite, Rgb8(51, 51, 0));
  const Canvas& hand = Pic(p, Images::HandOpen);
  // Half the picture's size is subtracted so that the hand's middle, not its corner, sits at (500,
  // 300).
  Draw(c, p, Images::HandOpen, 500 - hand.Width() / 2, 300 - hand.Height() / 2);
  return c;
}

// Shows several frames at once over a dimmed backdrop. Frame returns the size it really drew, and
// texts are centred on half of that width while buttons are measured up from that height, so they
// stay in place when the cell size changes.
Canvas Dialogs(const Pictures& p, const Fonts& f) {
  Canvas c(800, 600);
  IslandStandIn(c);
  cairo_rectangle(c.Cr(), 0, 0, 800, 600);
  SetColor(c.Cr(), kBlack, 0.25);
  cairo_fill(c.Cr());
  // A message popup with its OK button, and the three states of a popup button.
  auto [gw, gh] = Frame(c, p, Images::GreenDialogFrame, 20, 20, 360, 200);
  f.ui.Draw(c, "Welcome to your island!", 20 + gw / 2, 60, kWhite, 1);
  f.ui.Draw(c, "Pick up a villager and drop", 20 + gw / 2, 90, kWhite, 1);
  f.ui.Draw(c, "them where they should work.", 20 + gw / 2, 110, kWhite, 1);
  const Canvas& ok = Pic(p, Images::PopupButton);
  int bw = ok.Width() / 3;
  // The strip holds three states, so bw is one button's width. The left edges leave 10 pixels
  // between buttons: with bw at 100 they are 40, 150 and 260.
  ButtonAt(c, p, f, Images::PopupButton, 20 + 20, 20 + gh - 60, "OK", 0);
  ButtonAt(c, p, f, Images::PopupButton, 20 + 30 + bw, 20 + gh - 60, "Cancel", 1);
  ButtonAt(c, p, f, Images::PopupButton, 20 + 40 + 2 * bw, 20 + gh - 60, "Refresh", 2);
  // A story dialog on the orange frame with two answers.
  auto [ow, oh] = Frame(c, p, Images::OrangeDialogFrame, 400, 20, 450 - 60, 300);
  f.display.Draw(c, "A Strange Visitor", 400 + ow / 2, 55, kWhite, 1);
  f.ui.Draw(c, "A parrot lands by the fire", 400 + ow / 2, 95, kWhite, 1);
  f.ui.Draw(c, "and will not leave.", 400 + ow / 2, 115, kWhite, 1);
  const Canvas& ultra = Pic(p, Images::UltraWideButton);
  int uw = ultra.Width() / 3, uh = ultra.Height();
  // The answers are stacked upwards from the frame's bottom in units of their own height. With uh
  // at 40 their tops lie 140 and 80 pixels above it, which leaves half a button between them and
  // one button below.
  ButtonAt(c, p, f, Images::UltraWideButton, 400 + ow / 2 - uw / 2, 20 + oh - uh * 7 / 2,
           "All agree she is the prettiest", 0);
  ButtonAt(c, p, f, Images::UltraWideButton, 400 + ow / 2 - uw / 2, 20 + oh - uh * 2,
           "Hurl it from the diving rock", 1);
  // The notice banner and a grave dialog.
  auto [nw, nh] = Frame(c, p, Images::GreenDialogFrame, 20, 380, 320, 64);
  f.ui.Draw(c, "Score sent. Thank you!", 20 + nw / 2, 380 + nh / 2 - 10, kWhite, 1);
  auto [vw, vh] = Frame(c, p, Images::OrangeDialogFrame, 420, 350, 320, 220);
  f.display.Draw(c, "Here lies Kai", 420 + vw / 2, 380, kWhite, 1);
  f.display.Draw(c, "respected citizen", 420 + vw / 2, 420, kWhite, 1);
  ButtonAt(c, p, f, Images::PopupButton, 420 + vw / 2 - bw / 2, 350 + vh - ok.Height() - 20, "Done", 0);
  return c;
}

// Also the backdrop of Options, so a change here shows in both pictures. The menu box picture is
// painted at half opacity, and the buttons follow at a 40-pixel pitch with the second in its hover
// state.
Canvas Title(const Pictures& p, const Fonts& f) {
  Canvas c(800, 600);
  Draw(c, p, Images::TitleBackground, 0, 0);
  Draw(c, p, Images::SmallLogo, 260, 15);
  Draw(c, p, Images::MenuBoxes, 16, 140, 0.5);
  Draw(c, p, Images::Logo, 10, 10);
  const char* labels[] = {"Play", "Start Over", "Options", "Help", "Quit"};
  for (int i = 0; i < 5; ++i)
    ButtonAt(c, p, f, Images::MenuButton, 145, 190 + 40 * i, labels[i], i == 1 ? 1 : 0, kWhite,
             Rgb8(51, 51, 0));
  ButtonAt(c, p, f, Images::MenuButton, 138, 428, "Change Tribe", 0, kWhite, Rgb8(51, 51, 0));
  f.display.Draw(c, "The Moana Tribe", 198, 478, Rgb8(51, 51, 0), 1);
  return c;
}

Canvas Options(const Pictures& p, const Fonts& f) {
  Canvas c = Title(p, f);
  cairo_rectangle(c.Cr(), 0, 0, 800, 600);
  SetColor(c.Cr(), kBlack, 0.25);
  cairo_fill(c.Cr());
  // A trial run: the frame's size in whole cells is known only once it has been drawn, and
  // centring it needs that size. The canvas is then replaced by a fresh title, which wipes the
  // trial frame before the real one is drawn.
  auto [w, h] = Frame(c, p, Images::GreenDialogFrame, 0, 0, 640, 508);
  int fx = (800 - w) / 2, fy = (600 - h) / 2;
  c = Title(p, f);
  cairo_rectangle(c.Cr(), 0, 0, 800, 600);
  SetColor(c.Cr(), kBlack, 0.25);
  cairo_fill(c.Cr());
  Frame(c, p, Images::GreenDialogFrame, fx, fy, 640, 508);
  // L and T are the corner of the requested 640 x 508 area, centred inside the possibly larger
  // frame. With 64-pixel cells the frame is 640 x 512, so fy is 44 and T is 46. Every control
  // below hangs from these two.
  int L = fx + (w - 640) / 2, T = fy + (h - 508) / 2;
  f.display.Draw(c, "Options", fx + w / 2, T + 20, kWhite, 1);
  f.display.Draw(c, "Sounds", L + 50, T + 60, kWhite);
  Draw(c, p, Images::SliderBar, L + 200, T + 60);
  Draw(c, p, Images::SliderHandle, L + 204 + 118, T + 60);
  f.display.Draw(c, "Music", L + 50, T + 120, kWhite);
  Draw(c, p, Images::SliderBar, L + 200, T + 120);
  Draw(c, p, Images::SliderHandle, L + 204 + 200, T + 120);
  f.display.Draw(c, "Music Tracks", L + 50, T + 174, kWhite);
  // The controls on this screen share columns 116 pixels apart, starting at L + 200. The third
  // track shows the other check box state, so both appear.
  for (int i = 0; i < 4; ++i) {
    Cell(c, p, Images::CheckBoxStrip, i == 2 ? 0 : 1, L + 200 + 116 * i, T + 174);
    f.display.Draw(c, std::to_string(i + 1), L + 216 + 116 * i, T + 204, kWhite);
  }
  f.display.Draw(c, "Fullscreen", L + 50, T + 239, kWhite);
  Draw(c, p, Images::RadioBlank, L + 200, T + 239);
  Draw(c, p, Images::RadioSelected, L + 316, T + 239);
  f.display.Draw(c, "On", L + 200, T + 269, kWhite);
  f.display.Draw(c, "Off", L + 316, T + 269, kWhite);
  f.display.Draw(c, "Difficulty", L + 50, T + 304, kWhite);
  for (int i = 0; i < 3; ++i)
    Draw(c, p, i == 1 ? Images::RadioSelected : Images::RadioBlank, L + 200 + 116 * i, T + 304);
  // Captions are left-aligned at hand-set positions under their radio buttons, so a caption of a
  // different length needs a new x.
  f.display.Draw(c, "Easy", L + 197, T + 334, kWhite);
  f.display.Draw(c, "Normal", L + 303, T + 334, kWhite);
  f.display.Draw(c, "Hard", L + 429, T + 334, kWhite);
  f.display.Draw(c, "Game Speed", L + 50, T + 369, kWhite);
  for (int i = 0; i < 4; ++i)
    Draw(c, p, i == 2 ? Images::RadioSelected : Images::RadioBlank, L + 200 + 116 * i, T + 369);
  f.display.Draw(c, "Paused", L + 187, T + 399, kWhite);
  f.display.Draw(c, "1/2 speed", L + 291, T + 399, kWhite);
  f.display.Draw(c, "Normal", L + 419, T + 399, kWhite);
  f.display.Draw(c, "2x speed", L + 522, T + 399, kWhite);
  const Canvas& b = Pic(p, Images::PopupButton);
  // A sixth of the three-state strip is half of one button, which centres it on the frame.
  ButtonAt(c, p, f, Images::PopupButton, fx + w / 2 - b.Width() / 6, fy + h - b.Height() - 15, "Done", 0);
  return c;
}

// The row of buttons at the foot of a screen. An empty second label leaves that button out
// altogether; when present it is drawn in its hover state.
void Bottom(Canvas& c, const Pictures& p, const Fonts& f, const std::string& a, const std::string& b) {
  ButtonAt(c, p, f, Images::MainWideButton, 5, 563, a, 0);
  if (!b.empty()) ButtonAt(c, p, f, Images::MainWideButton, 138, 563, b, 1);
}

Canvas Tech(const Pictures& p, const Fonts& f) {
  Canvas c(800, 600);
  Draw(c, p, Images::TechBackground, 0, 0);
  f.display.Draw(c, "Technologies", 400, 6, kBrown, 1);
  // One row per technology. The area holds a reference to its ImageFile, so the entries must name
  // lasting objects such as those in Images, not temporaries. levels is how many cells of the
  // strip are shown, from cell 0 on, 96 pixels apart.
  struct Area {
    const ImageFile& pic;
    int x, y, capX, capY, buyX, levels;
    const char* name;
  };
  const Area areas[] = {{Images::TechFarming, 98, 54, 195, 144, 325, 3, "Farming"},
                        {Images::TechMedicine, 98, 191, 195, 280, 325, 2, "Medicine"},
                        {Images::TechExploration, 98, 328, 195, 417, 325, 1, "Exploration"},
                        {Images::TechBuilding, 416, 54, 510, 144, 643, 2, "Engineering"},
                        {Images::TechScience, 416, 191, 510, 280, 643, 1, "Science"},
                        {Images::TechCulture, 416, 328, 510, 417, 643, 3, "Culture"}};
  for (const auto& a : areas) {
    for (int k = 0; k < a.levels; ++k) Cell(c, p, a.pic, k, a.x + 96 * k, a.y);
    f.display.Draw(c, a.name, a.capX, a.capY, kWhite, 1);
    ButtonAt(c, p, f, Images::ResearchButton, a.buyX, a.y + 88, "Buy", 0);
    ButtonAt(c, p, f, Images::InfoButton, a.buyX - 43, a.y + 88, "?", 0);
  }
  Bottom(c, p, f, "Done", "");
  f.ui.Draw(c, "Tech Points Available: 1200", 588, 572, kWhite, 1);
  return c;
}

Canvas Puzzles(const Pictures& p, const Fonts& f) {
  Canvas c(800, 600);
  // Solved pictures go under the background and covers over it, so the order of these three steps
  // matters. Cells 1, 4, 7, 10 and 13 are covered and the other eleven solved. Cell 6 lands in
  // column 2, row 1, at (400, 168).
  for (int i = 0; i < 16; ++i)
    if (i % 3 != 1) Cell(c, p, Images::PuzzleSolved, i, 80 + 160 * (i % 4), 50 + 118 * (i / 4));
  Draw(c, p, Images::PuzzlesBackground, 0, 0);
  for (int i = 0; i < 16; ++i)
    if (i % 3 == 1) Cell(c, p, Images::PuzzleCovers, i, 80 + 160 * (i % 4), 50 + 118 * (i / 4));
  f.display.Draw(c, "Puzzles and Milestones", 400, 6, kBrown, 1);
  Bottom(c, p, f, "Done", "Statistics");
  return c;
}

// Serves every help page and the credits, which differ only in the page picture laid over the
// shared background.
Canvas Help(const Pictures& p, const Fonts& f, const ImageFile& page) {
  Canvas c(800, 600);
  Draw(c, p, Images::PuzzlesBackground, 0, 0);
  Draw(c, p, page, 80, 46);
  f.display.Draw(c, "Help", 400, 5, kBrown, 1);
  Bottom(c, p, f, "Menu", "Credits");
  ButtonAt(c, p, f, Images::LeftArrowButton, 375, 561, "", 0);
  ButtonAt(c, p, f, Images::RightArrowButton, 418, 561, "", 1);
  return c;
}

Canvas Detail(const Pictures& p, const Fonts& f) {
  Canvas c(800, 600);
  Draw(c, p, Images::DetailBackground, 0, 0);
  DrawPortrait(c, p);
  f.display.Draw(c, "Villager Detail", 400, 6, kBrown, 1);
  f.display.Draw(c, "Status", 542, 48, kBrown, 1);
  f.display.Draw(c, "Name", 128, 74, kBrown, 1);
  f.ui.Draw(c, "Healthy", 338, 91, kWhite, 1);
  f.display.Draw(c, "Kalani Moana", 128, 110, kWhite, 1);
  f.ui.Draw(c, "Nursing for:", 358, 132, kWhite, 1);
  f.ui.Draw(c, "12", 539, 134, kWhite, 1);
  f.display.Draw(c, "Skills", 542, 173, kBrown, 1);
  const char* skills[] = {"Farming", "Building", "Research", "Healing", "Parenting"};
  // Tops of the skill meters, one per entry of skills and values; the three arrays must stay the
  // same length as the loop. Labels sit 6 pixels higher, with small corrections for the last two
  // rows.
  const int rows[] = {223, 265, 308, 351, 392};
  const int values[] = {95, 40, 60, 10, 75};
  for (int i = 0; i < 5; ++i) {
    f.display.Draw(c, skills[i], i == 4 ? 337 : 336, rows[i] - 6 + (i == 3 ? 2 : 0), kBrown, 1);
    // Turns a percentage into whole 16-pixel slices of a 256-pixel meter, rounding down at each
    // division. 95 gives 243, then 15 slices; 100 gives the full 16; 6 or less gives none.
    int n = values[i] * 256 / 100 / 16;
    for (int k = 0; k < n; ++k) Draw(c, p, Images::MeterSliceBlue, 462 + 16 * k, rows[i]);
  }
  Draw(c, p, Images::CheckMark, 756, 213);
  Draw(c, p, Images::HealthBulb, 417, 88);
  for (int k = 0; k < 12; ++k) Draw(c, p, Images::MeterSliceRed, 462 + 16 * k, 94);
  f.display.Draw(c, "Age", 76, 398, kBrown, 1);
  f.ui.Draw(c, "23", 203, 402, kWhite, 1);
  f.display.Draw(c, "Gender", 76, 435, kBrown, 1);
  f.ui.Draw(c, "Female", 203, 439, kWhite, 1);
  f.display.Draw(c, "Likes", 336, 433, kBrown, 1);
  f.ui.Draw(c, "Fishing, Singing", 577, 438, kWhite, 1);
  f.display.Draw(c, "Dislikes", 336, 473, kBrown, 1);
  f.ui.Draw(c, "Thunder", 577, 478, kWhite, 1);
  f.display.Draw(c, "Sort By:", 68, 529, kBrown, 1);
  f.display.Draw(c, "Age", 188, 528, kBrown);
  f.display.Draw(c, "Skill", 416, 529, kBrown);
  f.display.Draw(c, "Health", 626, 529, kBrown);
  Draw(c, p, Images::RadioSelected, 290, 527);
  Draw(c, p, Images::RadioBlank, 516, 527);
  Draw(c, p, Images::RadioBlank, 740, 527);
  ButtonAt(c, p, f, Images::LeftArrowButton, 68, 477, "", 0);
  ButtonAt(c, p, f, Images::RightArrowButton, 172, 477, "", 0);
  Bottom(c, p, f, "Done", "");
  f.ui.Draw(c, "Her mother is Leilani Moana", 588, 572, kWhite, 1);
  return c;
}

Canvas Collections(const Pictures& p, const Fonts& f) {
  Canvas c(800, 600);
  Draw(c, p, Images::CollectionsBackground, 0, 0);
  f.display.Draw(c, "Collections", 400, 6, kBrown, 1);
  // One collection: its sheet of 12 cells, the x of each of four columns, the y of each of three
  // rows, then the places of its heading and its count. Columns and rows are listed singly because
  // their spacing is uneven.
  struct Set {
    const ImageFile& sheet;
    int xs[4], ys[3];
    const char* name;
    int lx, ly, cx, cy;
  };
  const Set sets[] = {
      {Images::Butterflies, {7, 68, 129, 184}, {95, 146, 202}, "Butterflies", 126, 61, 121, 265},
      {Images::Shells, {554, 614, 673, 732}, {95, 149, 203}, "Shells", 672, 61, 672, 265},
      {Images::Beetles, {4, 65, 126, 187}, {345, 401, 457}, "Beetles", 125, 314, 121, 518},
      {Images::Pebbles, {557, 616, 674, 728}, {352, 406, 457}, "Pebbles", 672, 314, 672, 518}};
  for (const auto& s : sets) {
    for (int i = 0; i < 12; ++i)
      if (i % 5 != 3) Cell(c, p, s.sheet, i, s.xs[i % 4], s.ys[i / 4]);
    f.display.Draw(c, s.name, s.lx, s.ly, kBrown, 1);
    f.display.Draw(c, "10 of 12", s.cx, s.cy, kBrown, 1);
  }
  f.display.Draw(c, "Gong of Wonder", 397, 99, kBrown, 1);
  const int at[4][2] = {{277, 153}, {388, 151}, {276, 269}, {396, 279}};
  // Three of the four places are filled, in step with the caption under them.
  for (int i = 0; i < 3; ++i) Cell(c, p, Images::WheelPieces, i, at[i][0], at[i][1]);
  f.display.Draw(c, "3 of 4", 397, 438, kBrown, 1);
  Bottom(c, p, f, "Done", "");
  f.ui.Draw(c, "3 of 4 common butterflies found.", 588, 572, kWhite, 1);
  return c;
}

Canvas Overview(const Pictures& p, const Fonts& f) {
  Canvas c(800, 600);
  Draw(c, p, Images::OverviewBackground, 0, 0);
  DrawOverviewIsland(c, p);
  f.display.Draw(c, "Overview Map", 400, 6, kBrown, 1);
  f.display.Draw(c, "Population", 87, 526, kBrown, 1);
  f.ui.Draw(c, "12", 221, 530, kWhite, 1);
  f.display.Draw(c, "Food", 353, 526, kBrown, 1);
  f.ui.Draw(c, "240", 483, 530, kWhite, 1);
  f.display.Draw(c, "Tech Points ", 620, 526, kBrown, 1);
  f.ui.Draw(c, "3333", 748, 530, kWhite, 1);
  Bottom(c, p, f, "Done", "Menu");
  return c;
}

// The white veil at 60 percent pales only the background, because the logos and the meter are
// painted after it. The meter's 24 tiles of 8 pixels cover 192 pixels, and its frame goes on last
// to lie over their edges.
Canvas LoadingScreen(const Pictures& p, const Fonts& f) {
  Canvas c(800, 600);
  Draw(c, p, Images::LoadingBackground, 0, 0);
  cairo_rectangle(c.Cr(), 0, 0, 800, 600);
  SetColor(c.Cr(), kWhite, 0.6);
  cairo_fill(c.Cr());
  Draw(c, p, Images::Logo, 255, 10);
  Draw(c, p, Images::MakerLogo, 47, 400);
  Draw(c, p, Images::PublisherLogo, 596, 400);
  Draw(c, p, Images::SmallLogo, 183, 187);
  for (int i = 0; i < 24; ++i) Draw(c, p, Images::MeterTile, 240 + 8 * i, 500);
  Draw(c, p, Images::MeterFrame, 240, 500);
  f.display.Draw(c, "Loading...", 400, 550, kBrown, 1);
  return c;
}

// A full-screen page with lines centred on x, 30 pixels apart from y0 down. Six lines starting at
// 375 put the last at 525, just above the optional buttons at 550, so longer texts need a higher
// start.
Canvas Story(const Pictures& p, const Fonts& f, const ImageFile& page, int x, int y0,
             const std::vector<std::string>& lines, bool buttons) {
  Canvas c(800, 600);
  Draw(c, p, page, 0, 0);
  for (size_t i = 0; i < lines.size(); ++i) f.ui.Draw(c, lines[i], x, y0 + 30 * static_cast<int>(i), kBlack, 1);
  if (buttons) {
    ButtonAt(c, p, f, Images::PopupButton, 228, 550, "Yes", 0);
    ButtonAt(c, p, f, Images::PopupButton, 428, 550, "No", 1);
  }
  return c;
}

}  // namespace

// Returns true only if every file was written. An existing folder is fine, while one that cannot
// be created raises an exception instead of returning false. Files of the same name are meant to
// be replaced on each run.
bool WriteReview(const std::string& folder, const Pictures& p) {
  std::filesystem::create_directories(folder);
  // Both fonts point at sheets owned by the caller's map and are used only within this call. Each
  // sheet must be paired with its own glyph table and spacing.
  Fonts f{{&Pic(p, Images::ArialBoldSheet), kArialBoldGlyphs, kArialBoldLetterSpacing},
          {&Pic(p, Images::BurweedSheet), kBurweedGlyphs, kBurweedLetterSpacing}};
  const std::vector<std::string> six = {"Once upon a time...", "two villagers fell down a great waterfall",
                                         "and were washed up on this island.", "They found food, water and shelter,",
                                         "and soon a small tribe grew.", "Now they need your help."};
  struct Out {
    const char* name;
    Canvas canvas;
  };
  std::vector<Out> outs;
  outs.push_back({"main-screen.png", MainScreen(p, f)});
  outs.push_back({"dialogs.png", Dialogs(p, f)});
  outs.push_back({"title.png", Title(p, f)});
  outs.push_back({"options.png", Options(p, f)});
  outs.push_back({"loading.png", LoadingScreen(p, f)});
  outs.push_back({"tech.png", Tech(p, f)});
  outs.push_back({"puzzles.png", Puzzles(p, f)});
  outs.push_back({"help.png", Help(p, f, Images::HelpPages[0])});
  // Page indices start at 0, so index 3 is the fourth help page.
  outs.push_back({"help4.png", Help(p, f, Images::HelpPages[3])});
  outs.push_back({"credits.png", Help(p, f, Images::Credits)});
  outs.push_back({"detail.png", Detail(p, f)});
  outs.push_back({"collections.png", Collections(p, f)});
  outs.push_back({"overview.png", Overview(p, f)});
  outs.push_back({"intro1.png", Story(p, f, Images::IntroBackgrounds[0], 398, 375, six, false)});
  outs.push_back({"intro2.png", Story(p, f, Images::IntroBackgrounds[1], 545, 225,
                                      {"Oops!", "Two children are hungry", "and their parents are",
                                       "nowhere to be found.", "Can you help them?"},
                                      false)});
  outs.push_back({"intro3.png", Story(p, f, Images::IntroBackgrounds[2], 398, 375, six, true)});
  outs.push_back({"gamewin.png", Story(p, f, Images::GameWonBackground, 398, 375, six, false)});
  bool ok = true;
  // The write stands before the && so that it runs even after an earlier failure; with the
  // operands swapped, the first failure would skip all the remaining files.
  for (auto& o : outs) ok = WritePng(folder + "/" + o.name, o.canvas) && ok;
  for (auto& [name, canvas] : IslandReviews(p)) ok = WritePng(folder + "/" + name, canvas) && ok;
  return ok;
}

}  // namespace artgen
