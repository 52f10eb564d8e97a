// The help and credits pages, the technology areas' level pictures, the
// puzzle covers and pictures, the collection sheets and the gong's pieces.
#include <cmath>
#include <string>
#include <vector>

#include "Catalog.h"
#include "Icons.h"
#include "Rng.h"
#include "Scenes.h"
#include "Ui.h"
#include "game/ImageFiles.h"

namespace artgen {
namespace {

using namespace palette;

// ---- help and credits (640 x 480, drawn at (80, 46) over the puzzle panel) ----

struct HelpItem {
  // The key handed to icons::Icon, so it has to be a name that function knows.
  std::string icon;
  std::string text;
};

// Lays the page out from top to bottom with a running y: title, intro, then one row per item. The
// footer has a fixed place at y 432 and the rows are not measured against it, so the texts must be
// short enough to end above it.
Canvas HelpPage(const std::string& title, const std::string& intro, const std::vector<HelpItem>& items,
                const std::string& footer) {
  Canvas c(640, 480);
  cairo_t* cr = c.Cr();
  cairo_rectangle(cr, 0, 0, 640, 480);
  FillVertical(cr, 0, 480, Shade(kParchment, 0.12), Shade(kParchment, -0.05));
  // Drops any path left by the background, so the border's stroke cannot trace the page edge as
  // well.
  cairo_new_path(cr);
  RoundedRect(cr, 8, 8, 624, 464, 14);
  SetColor(cr, kWood, 0.5);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  ui::Leaf(cr, 14, 14, 50, 11, 0.6, kJungle);
  ui::Leaf(cr, 14, 14, 44, 10, 1.2, kGrass);
  ui::Hibiscus(cr, 18, 18, 10);
  ui::Leaf(cr, 626, 466, 50, 11, -2.5, kJungle);
  ui::Hibiscus(cr, 622, 462, 10);
  TextStyle head;
  head.face = FontFace::SerifBold;
  head.size = 30;
  head.colour = kTextBrown;
  head.align = Align::Centre;
  DrawText(cr, title, 320, 50, head);
  TextStyle body;
  body.face = FontFace::Sans;
  body.size = 16;
  body.colour = Hex(0x2a1a0a);
  double y = 66;
  // DrawParagraph's result is used as the height taken up, so a longer intro pushes the items
  // down. An empty intro, as in Help4, lets them start at 66.
  if (!intro.empty()) y += DrawParagraph(cr, intro, 40, y, 560, body, 22) + 10;
  for (const auto& item : items) {
    double top = y;
    // The text is drawn first because its height decides where the icon's disc is centred.
    double h = DrawParagraph(cr, item.text, 112, y, 488, body, 22);
    // The disc is 56 high, so a short text still reserves that much and neighbouring discs cannot
    // touch. With h = 44 the row counts as 56, the disc is centred at top + 30 and the next item
    // starts at top + 72.
    double boxH = std::max(h, 56.0);
    Ellipse(cr, 72, top + boxH / 2 + 2, 30, 28);
    SetColor(cr, kHighlight, 0.8);
    // Preserving the path lets the same ellipse be outlined by the stroke below; a plain fill
    // would clear it.
    cairo_fill_preserve(cr);
    SetColor(cr, kWood, 0.5);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    icons::Icon(cr, item.icon, 72, top + boxH / 2 + 2, 42);
    y += boxH + 16;
  }
  if (!footer.empty()) {
    TextStyle f = body;
    // Starts from the body style, so just the face, colour and alignment differ and a change to
    // the body's size carries over to the footer.
    f.face = FontFace::SansBold;
    f.colour = kTextBrown;
    f.align = Align::Centre;
    DrawParagraph(cr, footer, 40, 432, 560, f, 20);
  }
  return c;
}

Canvas Help1() {
  return HelpPage("Welcome to the island",
                  "Two villagers were washed down a waterfall onto this island, and now a small tribe lives "
                  "here. You watch over them: keep them fed, healthy and busy, and help them rebuild the "
                  "Gong of Wonder.",
                  {{"hut", "Pick a villager up with the mouse and drop them on a place to give them work. "
                           "Let go over the sea, the field, a building site or the research table."},
                   {"fish", "Food keeps everyone alive. Drop villagers on the ocean to fish, on the field to "
                            "farm, or at the coconut trees once they can climb."},
                   {"herb", "Sick villagers get better faster when a healer looks after them. Herbs from the "
                            "strange plants help the healers."}},
                  "Move the pointer over a place while carrying a villager to see what they could do there.");
}

Canvas Help2() {
  return HelpPage("Work and skills",
                  "Every villager has five skills: farming, building, healing, research and parenting. "
                  "Skills grow with practice, and a skilled villager works faster.",
                  {{"hammer", "Building sites need many hands. Drop villagers on a site again and again until "
                              "the hut, the hospital or the dam is finished."},
                   {"beaker", "Research at the research table earns tech points. The more villagers study, "
                              "the faster the points come in."},
                   {"sprout", "Two adults who like each other may start a family in a hut. Children grow up, "
                              "learn from the adults and one day take their place."}},
                  "On the detail screen you can rename a villager and choose the skill they prefer.");
}

Canvas Help3() {
  return HelpPage("Technologies and milestones",
                  "Spend tech points on the technologies screen. Each of the six areas has three levels, "
                  "and every level opens new work for your villagers.",
                  {{"stars", "Farming, Medicine, Exploration, Engineering, Science and Culture: click Buy to "
                             "raise an area, or the question mark to read about it."},
                   {"mosaic", "Milestones are the island's big tasks: the fire, the dam, the mosaic ruins and "
                              "more. The puzzles screen shows the ones you have completed."},
                   {"gong", "Four pieces of the Gong of Wonder are hidden on the island. Find them all and "
                            "ring the gong to bring the island to life."}},
                  "Children bring home butterflies, shells, beetles and pebbles for the collections.");
}

Canvas Help4() {
  // The empty intro gives this page's longer item texts more room. The keys are named here as
  // plain text, so a change to the game's keys needs an edit in these strings too.
  return HelpPage("Buttons and keys", "",
                  {{"compass", "Map shows the whole island, Tech the technologies, Puzzles the milestones, "
                               "Collections what the children found, and Detail the chosen villager."},
                   {"drum", "Keys: space pauses and resumes the game. 1 to 9 move the view over the island. "
                            "C, D, M, P and T open the screens, Escape goes to the menu."},
                   {"footprints", "Drag the ground to scroll the view, or carry a villager to the edge of the "
                                  "view. Click a place to learn about it, and the shell for a tip."}},
                  "The game saves your tribe by itself. Have fun on the island!");
}

Canvas Credits() {
  // Uses the help layout so the credits match the other pages; the empty footer leaves the bottom
  // strip blank.
  Canvas c = HelpPage("Credits",
                      "Tiwara: Sundrift was made by the Tiwara team as free software.",
                      {{"hut", "Design, programming, pictures, sounds and music: the Tiwara team. Every "
                               "picture, sound and song is made by the game's own generator."},
                       {"drum", "Built with SDL, Cairo, FreeType, libpng, libjpeg-turbo, libvorbis and "
                                "eSpeak NG. Lettering in the DejaVu fonts."},
                       {"herb", "Thank you for playing, and for looking after the villagers of Tiwara."}},
                      "");
  return c;
}

// ---- technologies: three level pictures of 96 x 84 per area ---------------------

// One cell per level of the area, in a row.
Canvas TechArea(const ImageFile& sheet, const std::vector<std::string>& levels, Rgb tint) {
  // The width comes from the sheet's own column count, so the picture agrees with the grid
  // described in ImageFiles.h. Levels must hold at least that many names, since levels[k] is not
  // checked.
  Canvas c(sheet.columns * 96, 84);
  cairo_t* cr = c.Cr();
  for (int k = 0; k < sheet.columns; ++k) {
    double x = k * 96;
    cairo_rectangle(cr, x, 0, 96, 84);
    FillVertical(cr, 0, 84, Shade(tint, 0.45), Shade(tint, 0.05));
    // Clears the cell's rectangle from the path, so the stroke below outlines just the rounded
    // frame.
    cairo_new_path(cr);
    RoundedRect(cr, x + 3, 3, 90, 78, 8);
    SetColor(cr, kHighlight, 0.35);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    icons::Icon(cr, levels[k], x + 48, 38, 52);
    // Level marks along the bottom.
    for (int m = 0; m <= k; ++m) {
      // Cell k gets k + 1 marks, 12 apart and centred on the cell. For k = 2 the offsets are -12,
      // 0 and 12; for k = 1 they are -6 and 6, which is why the division is by 2.0: whole-number
      // division would shift the pair sideways.
      Ellipse(cr, x + 48 + (m - k / 2.0) * 12, 74, 4, 4);
      SetColor(cr, Hex(0xffd24a));
      cairo_fill_preserve(cr);
      SoftOutline(cr, 1, 0.7);
      // Starts afresh so that no outline left over from this mark joins the next one.
      cairo_new_path(cr);
    }
  }
  return c;
}

// ---- puzzles: 4 x 4 cells of 160 x 118 in puzzle order ---------------------------

const char* kPuzzleNames[16] = {"Fire",         "Dam",          "Scarecrow",         "Cutting Tool",
                                "Herb Mastery", "Elder Totem",  "Sustainable Fishing", "Vine Wall",
                                "Stew",         "Ancient Mosaic", "Hospital",        "Sewing Hut",
                                "Sunken Gong Piece", "Inlaid Gong Piece", "Boxed Gong Piece", "Overgrown Gong Piece"};
// Matched by index with kPuzzleNames, so entry 2 is the scarecrow in both. Insert or move entries
// in the two arrays together, and keep at least as many as the solved sheet has cells.
const char* kPuzzleIcons[16] = {"fire",  "dam",    "scarecrow", "tool",     "herb",   "totem",  "fish",  "vines",
                                "stew",  "mosaic", "hospital",  "sewing",   "gong0",  "gong1",  "gong2", "gong3"};

// Both versions share one loop and one cell size, so cell i stands for the same puzzle whether
// covered or solved, as long as the two sheets have the same number of columns.
Canvas PuzzleSheet(bool solved) {
  const ImageFile& sheet = solved ? Images::PuzzleSolved : Images::PuzzleCovers;
  Canvas c(sheet.columns * 160, sheet.rows * 118);
  cairo_t* cr = c.Cr();
  for (int i = 0; i < sheet.Cells(); ++i) {
    // Cells fill row by row. With four columns, puzzle 6 lands in column 2 of row 1, at x = 320
    // and y = 118.
    double x = (i % sheet.columns) * 160, y = (i / sheet.columns) * 118;
    // Cairo clips can just shrink, so each cell's clip is undone by the restore at the end of the
    // loop; without it the second cell would be clipped away entirely.
    cairo_save(cr);
    cairo_rectangle(cr, x, y, 160, 118);
    cairo_clip(cr);
    if (solved) {
      // The rectangle is set again because cairo_clip consumed the first one.
      cairo_rectangle(cr, x, y, 160, 118);
      FillVertical(cr, y, y + 118, Hex(0xbfe6ec), Hex(0xf3e3b5));
      cairo_new_path(cr);
      Ellipse(cr, x + 80, y + 100, 70, 14);
      SetColor(cr, kGrass, 0.6);
      cairo_fill(cr);
      icons::Icon(cr, kPuzzleIcons[i], x + 80, y + 50, 64);
      // The name plate comes after the icon and the grass so that it lies on top of them; at 0.9
      // opacity they show through faintly.
      RoundedRect(cr, x + 8, y + 92, 144, 22, 8);
      SetColor(cr, kParchment, 0.9);
      cairo_fill_preserve(cr);
      SoftOutline(cr, 1, 0.5);
      cairo_new_path(cr);
      TextStyle t;
      t.face = FontFace::SansCondensedBold;
      t.size = 13;
      t.colour = kTextBrown;
      t.align = Align::Centre;
      DrawText(cr, kPuzzleNames[i], x + 80, y + 108, t);
    } else {
      // A woven leaf cover with the puzzle's number.
      ui::Weave(cr, x, y, 160, 118, Hex(0x5a8a3a), 12);
      // A thin black layer darkens the weave, so the question mark and the number stand out.
      cairo_rectangle(cr, x, y, 160, 118);
      SetColor(cr, Rgb{0, 0, 0}, 0.15);
      cairo_fill(cr);
      Ellipse(cr, x + 80, y + 56, 30, 30);
      SetColor(cr, Hex(0x3b2413), 0.75);
      cairo_fill(cr);
      TextStyle q;
      q.face = FontFace::SerifBold;
      q.size = 40;
      q.colour = kHighlight;
      q.align = Align::Centre;
      DrawText(cr, "?", x + 80, y + 70, q);
      // Copies the question mark's style to keep its colour and centring. The number is centred 14
      // from the right edge, so one and two digits both sit evenly in the corner.
      TextStyle n = q;
      n.size = 14;
      n.face = FontFace::SansBold;
      DrawText(cr, std::to_string(i + 1), x + 146, y + 110, n);
    }
    // Drawn last so nothing covers it. The inset of 1 matters: a line of width 2 is centred on its
    // path, so at the very edge the clip would cut off half of it.
    RoundedRect(cr, x + 1, y + 1, 158, 116, 6);
    SetColor(cr, kOutline, 0.6);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  return c;
}

// ---- collections -----------------------------------------------------------------

constexpr int kItemW = 54, kItemH = 50;

// One routine serves the four collections, which differ in the sheet and in the function that
// draws item i. That function is a plain pointer, so a lambda passed here could not capture
// anything.
Canvas CollectionSheet(const ImageFile& sheet, void (*draw)(cairo_t*, double, double, double, int)) {
  Canvas c(sheet.columns * kItemW, sheet.rows * kItemH);
  cairo_t* cr = c.Cr();
  for (int i = 0; i < sheet.Cells(); ++i) {
    // The centre of the cell, counted row by row; cell 0 is centred at (27, 25).
    double cx = (i % sheet.columns) * kItemW + kItemW / 2.0, cy = (i / sheet.columns) * kItemH + kItemH / 2.0;
    // The shadow goes down first, a little right of and below the centre, so the item covers its
    // upper part.
    Ellipse(cr, cx + 2, cy + 17, 16, 4);
    SetColor(cr, Hex(0x2a1a0c), 0.2);
    cairo_fill(cr);
    draw(cr, cx, cy, 40, i);
  }
  return c;
}

// The four pieces of the gong: each cell holds one quarter placed so that, at
// the screen's four positions, they assemble into one disc.
Canvas WheelPieces() {
  const int columns = Images::WheelPieces.columns;
  Canvas c(columns * 120, Images::WheelPieces.rows * 120);
  cairo_t* cr = c.Cr();
  // The gong's centre on the collections screen, and each cell's screen position.
  const double cx = 389, cy = 268, r = 104;
  // Indexed by piece: 0 is upper left, 1 upper right, 2 lower left and 3 lower right. These and
  // the centre above must agree with where the game draws the cells, or the assembled disc would
  // show steps at the joins.
  const double cells[4][2] = {{277, 153}, {388, 151}, {276, 269}, {396, 279}};
  for (int i = 0; i < Images::WheelPieces.Cells(); ++i) {
    double ox = (i % columns) * 120, oy = (i / columns) * 120;
    cairo_save(cr);
    // The gong's centre lies near or even outside the edge of a cell, so the clip keeps a piece
    // from spilling into its neighbour.
    cairo_rectangle(cr, ox, oy, 120, 120);
    cairo_clip(cr);
    // The piece's centre in the cell, from where the cell is drawn on the screen.
    double px = ox + (cx - cells[i][0]), py = oy + (cy - cells[i][1]);
    icons::GongPiece(cr, px, py, r - 6, i, 5);
    cairo_restore(cr);
  }
  return c;
}

}  // namespace

// Pairs the name of each ImageFile with the function that returns its finished Canvas. Pages that
// need no arguments are passed directly, and the others are wrapped in lambdas. Where a lambda
// names a sheet, it must be the one whose name is registered, because the canvas size is taken
// from it.
void AddPages(Catalog& catalog) {
  const char* g = "pages";
  catalog.Picture(Images::HelpPages[0].name, g, Help1, 2);
  catalog.Picture(Images::HelpPages[1].name, g, Help2, 2);
  catalog.Picture(Images::HelpPages[2].name, g, Help3, 2);
  catalog.Picture(Images::HelpPages[3].name, g, Help4, 2);
  catalog.Picture(Images::Credits.name, g, Credits, 2);
  catalog.Picture(Images::TechFarming.name, g, [] {
    // The icons are listed from the first level to the last, left to right in the sheet; the same
    // holds for the other five areas.
    return TechArea(Images::TechFarming, {"sprout", "crops", "basket"}, Hex(0x7cb342));
  });
  catalog.Picture(Images::TechMedicine.name, g, [] {
    return TechArea(Images::TechMedicine, {"herb", "mortar", "hospital"}, Hex(0xd06060));
  });
  catalog.Picture(Images::TechExploration.name, g, [] {
    return TechArea(Images::TechExploration, {"footprints", "spear", "compass"}, Hex(0xd0a050));
  });
  catalog.Picture(Images::TechBuilding.name, g, [] {
    return TechArea(Images::TechBuilding, {"hammer", "frame", "dam"}, Hex(0xa07040));
  });
  catalog.Picture(Images::TechScience.name, g, [] {
    return TechArea(Images::TechScience, {"shell", "beaker", "stars"}, Hex(0x4fa0c8));
  });
  catalog.Picture(Images::TechCulture.name, g, [] {
    return TechArea(Images::TechCulture, {"drum", "totem", "gong"}, Hex(0xb070c0));
  });
  catalog.Picture(Images::PuzzleCovers.name, g, [] { return PuzzleSheet(false); });
  catalog.Picture(Images::PuzzleSolved.name, g, [] { return PuzzleSheet(true); });
  // The drawing function gets the cell's index as its last argument, so the order of the items in
  // this sheet is the order in which icons::Butterfly numbers them.
  catalog.Picture(Images::Butterflies.name, g,
                  [] { return CollectionSheet(Images::Butterflies, icons::Butterfly); });
  catalog.Picture(Images::Shells.name, g, [] { return CollectionSheet(Images::Shells, icons::Shell); });
  catalog.Picture(Images::Beetles.name, g, [] { return CollectionSheet(Images::Beetles, icons::Beetle); });
  catalog.Picture(Images::Pebbles.name, g, [] { return CollectionSheet(Images::Pebbles, icons::Pebble); });
  catalog.Picture(Images::WheelPieces.name, g, WheelPieces);
}

}  // namespace artgen
