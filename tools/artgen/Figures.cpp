#include "Figures.h"

#include <algorithm>
#include <cmath>

#include "Draw.h"
#include "Palette.h"
#include "Ui.h"

namespace artgen::figures {
namespace {

using namespace palette;

struct Vec {
  double x = 0, y = 0;
};
Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
Vec operator*(Vec a, double k) { return {a.x * k, a.y * k}; }
Vec Lerp(Vec a, Vec b, double t) { return a + (b - a) * t; }
double Length(Vec a) { return std::hypot(a.x, a.y); }

// ---- shading ---------------------------------------------------------------

// Fills the current path lit from the upper left, outlines it softly and
// clears the path.
void Shape(cairo_t* cr, Rgb c, double outline = 1.0, double light = 0.2) { FillLit(cr, c, outline, light); }

// A limb: a round-capped stroke with a soft dark rim.
void Limb(cairo_t* cr, Vec a, Vec b, double w, Rgb c) { LitRod(cr, a.x, a.y, b.x, b.y, w, c); }

void Dot(cairo_t* cr, Vec p, double r, Rgb c, double outline = 0.9) {
  Ellipse(cr, p.x, p.y, r, r);
  Shape(cr, c, outline, 0.15);
}

// ---- looks -----------------------------------------------------------------

// Thirty cloth colours around the palette; the second and accent colours are
// taken further along the ring so every outfit has its own pairing.
const uint32_t kCloth[30] = {0xc0392b, 0x2e6b34, 0xe8b931, 0x1f6f9a, 0xe07b39, 0x7b4fa0, 0x4fb3c9, 0xe2455a,
                             0x5a9e3a, 0xf5efe2, 0x3a5fa0, 0xd9793a, 0xa05a9e, 0x2a9d8f, 0xa83232, 0xf0d060,
                             0x264f7a, 0xe77fa3, 0x7cb342, 0x8b5a2b, 0x3f8f6b, 0xf6a04d, 0x5c3a7a, 0xe8dcc0,
                             0x4a4a4a, 0xd4a017, 0x6e4b2e, 0xf0a0b8, 0x9ccc65, 0xb0a999};

enum Pattern { Plain, Bands, Dots, Leaves, Zigzag, Stripes, Flowers, kPatternCount };

struct Outfit {
  Rgb main, second, accent;
  int cut;
  Pattern pattern;
};

Outfit OutfitOf(Sex sex, int v) {
  v = ((v % 30) + 30) % 30;
  int base = sex == Sex::Female ? (v * 7 + 3) % 30 : (v * 11 + 5) % 30;
  Outfit o;
  o.main = Hex(kCloth[base]);
  o.second = Hex(kCloth[(base + 11) % 30]);
  o.accent = Hex(kCloth[(base + 19) % 30]);
  o.cut = v % 5;
  o.pattern = static_cast<Pattern>((v / 5 + v * 3) % kPatternCount);
  return o;
}

struct Build {
  double shoulder, waist, hip;
};
Build BuildOf(Sex sex) { return sex == Sex::Female ? Build{5.6, 4.1, 6.6} : Build{7.3, 5.7, 5.6}; }

const Rgb kBodySkin = Hex(0xb07a52);

// ---- the pose --------------------------------------------------------------

// Joints of one picture, drawn facing right; the left facings are mirrored.
// "Near" is the side towards the viewer's left.
struct Pose {
  bool back = false;  // seen from behind
  bool seated = false;
  Vec neck{20, 12};   // top of the neck
  Vec chest{20, 18};  // middle of the shoulder line
  Vec pelvis{20, 40};
  Vec shoulderN, shoulderF, elbowN, elbowF, handN, handF;
  Vec hipN, hipF, kneeN, kneeF, footN, footF;
  double turn = 0.86;  // how much of the width shows (a three-quarter view)
};

// Arms hanging from the shoulders with the hands swung by `swing` along x.
void HangArms(Pose& p, const Build& b, double swingN, double swingF) {
  Vec u = p.pelvis - p.chest;
  double len = Length(u);
  u = u * (1 / len);
  Vec v{u.y, -u.x};
  if (v.x < 0) v = v * -1;
  p.shoulderN = p.chest - v * (b.shoulder * p.turn + 0.6) + u * 1.0;
  p.shoulderF = p.chest + v * (b.shoulder * p.turn + 0.6) + u * 1.0;
  p.handN = p.shoulderN + Vec{swingN - 1.2, 17.5};
  p.handF = p.shoulderF + Vec{swingF + 1.2, 17.0};
  p.elbowN = Lerp(p.shoulderN, p.handN, 0.5) + Vec{-0.8 - swingN * 0.15, -0.3};
  p.elbowF = Lerp(p.shoulderF, p.handF, 0.5) + Vec{0.8 - swingF * 0.15, -0.3};
}

void PlaceShoulders(Pose& p, const Build& b) { HangArms(p, b, 0, 0); }

// s in -1..1: how far the near leg is ahead; dir: screen direction of travel.
Pose Walking(Sex sex, bool back, double s) {
  Build b = BuildOf(sex);
  Pose p;
  p.back = back;
  double bob = -(1 - std::fabs(s)) * 1.0;
  Vec dir{0.92, back ? -0.36 : 0.36};
  double stride = 6.0;
  p.neck = {20, 12 + bob};
  p.chest = {20.4, 18.5 + bob};
  p.pelvis = {20, 40 + bob};
  p.hipN = {17.6, 40.5 + bob};
  p.hipF = {22.4, 40.5 + bob};
  Vec baseN{17.0, 59.6}, baseF{23.0, 59.6};
  p.footN = baseN + dir * (s * stride);
  p.footF = baseF - dir * (s * stride);
  // The leg that swings forward bends at the knee.
  auto knee = [&](Vec hip, Vec foot, double ahead) {
    Vec k = Lerp(hip, foot, 0.5);
    return k + Vec{1.0 + std::max(0.0, ahead) * 1.2, -std::max(0.0, ahead) * 0.8};
  };
  p.kneeN = knee(p.hipN, p.footN, s);
  p.kneeF = knee(p.hipF, p.footF, -s);
  HangArms(p, b, -s * 4.2, s * 3.6);
  return p;
}

// Crouching, bent towards the right (the game shows it turned up-left, mirrored).
Pose Crouching(Sex sex, int f) {
  Build b = BuildOf(sex);
  Pose p;
  p.back = true;
  double k = f / 3.0;
  // The head of this picture is drawn lower and further forward each frame:
  // the neck follows it.
  p.neck = {22.0 + 2 * f, 25.0 + 2 * f};
  p.chest = {21.5 + 2 * f, 30.0 + 2 * f};
  p.pelvis = {18.5, 47.5};
  p.hipN = {16.6, 48.0};
  p.hipF = {21.0, 48.0};
  p.kneeN = {23.5 + k, 47.0 + k};
  p.kneeF = {27.0 + k, 47.5 + k};
  p.footN = {16.5, 60.2};
  p.footF = {21.5, 60.2};
  PlaceShoulders(p, b);
  p.handN = {24.0 + 3 * f, 50.0 + 2.5 * f};
  p.handF = {29.0 + 3 * f, 49.0 + 2.5 * f};
  p.elbowN = Lerp(p.shoulderN, p.handN, 0.5) + Vec{-1.0, 0.5};
  p.elbowF = Lerp(p.shoulderF, p.handF, 0.5) + Vec{1.0, 0.5};
  return p;
}

// Working (and climbing): seen from behind, both arms swing up and down in front.
Pose Working(Sex sex, int f) {
  Build b = BuildOf(sex);
  Pose p = Walking(sex, true, 0.45);
  const double lift[4] = {0.0, 0.35, 0.7, 1.0};
  double t = lift[f & 3];
  p.neck = {20, 11};
  p.chest = {20.5, 17.5};
  PlaceShoulders(p, b);
  // Hands from high over the head (frame 0) down to the waist (frame 3).
  // Wide enough apart to show beside the head when raised.
  p.handN = Lerp(Vec{8.5, -1.0}, Vec{22.0, 33.0}, t);
  p.handF = Lerp(Vec{32.5, 1.0}, Vec{28.5, 32.0}, t);
  p.elbowN = Lerp(p.shoulderN, p.handN, 0.5) + Vec{-2.5 + t * 1.5, 0.0};
  p.elbowF = Lerp(p.shoulderF, p.handF, 0.5) + Vec{2.5 - t * 1.0, 0.0};
  return p;
}

Pose Seated(Sex sex) {
  Build b = BuildOf(sex);
  Pose p;
  p.seated = true;
  p.neck = {20, 19};
  p.chest = {20.3, 26};
  p.pelvis = {19.5, 49};
  p.hipN = {17.0, 50.0};
  p.hipF = {22.0, 50.0};
  p.kneeN = {26.0, 47.5};
  p.kneeF = {30.0, 48.5};
  p.footN = {27.0, 60.0};
  p.footF = {31.5, 60.0};
  PlaceShoulders(p, b);
  p.handN = {24.5, 45.0};
  p.handF = {29.0, 45.5};
  p.elbowN = Lerp(p.shoulderN, p.handN, 0.5) + Vec{-1.5, 0.5};
  p.elbowF = Lerp(p.shoulderF, p.handF, 0.5) + Vec{1.0, 0.5};
  return p;
}

// ---- garments --------------------------------------------------------------

// The torso's outline between the shoulders and the hips, as a path.
void TorsoPath(cairo_t* cr, const Pose& p, const Build& b, double topInset = 0) {
  Vec u = p.pelvis - p.chest;
  double len = Length(u);
  u = u * (1 / len);
  Vec v{u.y, -u.x};
  if (v.x < 0) v = v * -1;
  double sw = b.shoulder * p.turn, ww = b.waist * p.turn, hw = b.hip * p.turn + 0.4;
  Vec sN = p.chest - v * sw + u * topInset, sF = p.chest + v * sw + u * topInset;
  Vec wN = p.chest + u * (len * 0.62) - v * ww, wF = p.chest + u * (len * 0.62) + v * ww;
  Vec hN = p.pelvis - v * hw, hF = p.pelvis + v * hw;
  cairo_move_to(cr, sN.x, sN.y + 1.5);
  cairo_curve_to(cr, sN.x - 0.6, sN.y + 5, wN.x - 0.3, wN.y - 4, wN.x, wN.y);
  cairo_curve_to(cr, wN.x - 0.2, wN.y + 3, hN.x, hN.y - 3, hN.x, hN.y);
  cairo_line_to(cr, hF.x, hF.y);
  cairo_curve_to(cr, hF.x, hF.y - 3, wF.x + 0.2, wF.y + 3, wF.x, wF.y);
  cairo_curve_to(cr, wF.x + 0.3, wF.y - 4, sF.x + 0.6, sF.y + 5, sF.x, sF.y + 1.5);
  cairo_curve_to(cr, sF.x - 1, sF.y - 1.2, sN.x + 1, sN.y - 1.2, sN.x, sN.y + 1.5);
  cairo_close_path(cr);
}

double WaistY(const Pose& p) { return Lerp(p.chest, p.pelvis, 0.62).y; }

// Draws the pattern inside the current clip, in colour c.
void PatternFill(cairo_t* cr, Pattern pat, Rgb c, double x0, double y0, double x1, double y1, unsigned seed) {
  cairo_save(cr);
  SetColor(cr, c, 0.9);
  switch (pat) {
    case Plain:
      break;
    case Bands:
      for (double y = y0 + 3; y < y1; y += 6) {
        cairo_rectangle(cr, x0, y, x1 - x0, 1.8);
      }
      cairo_fill(cr);
      break;
    case Stripes:
      for (double x = x0 + 1.5; x < x1; x += 4.5) cairo_rectangle(cr, x, y0, 1.5, y1 - y0);
      cairo_fill(cr);
      break;
    case Dots:
      for (double y = y0 + 2.5; y < y1; y += 4.5)
        for (double x = x0 + 1.5 + std::fmod((y - y0) * 0.5, 4.5); x < x1; x += 4.5) {
          cairo_new_sub_path(cr);
          cairo_arc(cr, x, y, 0.9, 0, 2 * M_PI);
        }
      cairo_fill(cr);
      break;
    case Zigzag:
      // A zigzag band low on the garment.
      for (int band = 0; band < 2; ++band) {
        double y = y1 - 4 - band * 5;
        cairo_move_to(cr, x0, y);
        for (double x = x0; x < x1 + 3; x += 3) cairo_line_to(cr, x, y + ((int(std::lround((x - x0) / 3)) % 2) ? -1.6 : 1.6));
        cairo_set_line_width(cr, 1.3);
        cairo_stroke(cr);
      }
      break;
    case Leaves:
      for (double y = y0 + 3; y < y1; y += 7)
        for (double x = x0 + 2 + std::fmod((y - y0) * 0.7, 7.0); x < x1; x += 7) {
          cairo_save(cr);
          cairo_translate(cr, x, y);
          cairo_rotate(cr, 0.7 + (seed % 3) * 0.4);
          cairo_move_to(cr, -2.2, 0);
          cairo_curve_to(cr, -1, -1.4, 1, -1.4, 2.2, 0);
          cairo_curve_to(cr, 1, 1.4, -1, 1.4, -2.2, 0);
          cairo_restore(cr);
        }
      cairo_fill(cr);
      break;
    case Flowers:
      for (double y = y0 + 3.5; y < y1; y += 7.5)
        for (double x = x0 + 2.5 + std::fmod((y - y0) * 0.6, 7.5); x < x1; x += 7.5) {
          for (int k = 0; k < 5; ++k) {
            double a = k * 2 * M_PI / 5;
            cairo_new_sub_path(cr);
            cairo_arc(cr, x + std::cos(a) * 1.1, y + std::sin(a) * 1.1, 0.8, 0, 2 * M_PI);
          }
        }
      cairo_fill(cr);
      break;
    default:
      break;
  }
  cairo_restore(cr);
}

// Fills the current path as cloth with its pattern.
void Cloth(cairo_t* cr, Rgb c, Pattern pat, Rgb patColour, unsigned seed) {
  cairo_path_t* path = cairo_copy_path(cr);
  double x1, y1, x2, y2;
  cairo_fill_extents(cr, &x1, &y1, &x2, &y2);
  cairo_pattern_t* g = cairo_pattern_create_linear(x1, y1, x2, y2);
  Rgb hi = Shade(c, 0.18), lo = Shade(c, -0.22);
  cairo_pattern_add_color_stop_rgb(g, 0, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(g, 1, lo.r, lo.g, lo.b);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  if (pat != Plain) {
    cairo_save(cr);
    cairo_clip(cr);
    PatternFill(cr, pat, patColour, x1, y1, x2, y2, seed);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, path);
  }
  SoftOutline(cr, 1.0, 0.75);
  cairo_new_path(cr);
  cairo_path_destroy(path);
}

// A skirt or dress hem from the waist line down to y, flaring over the knees.
void SkirtPath(cairo_t* cr, const Pose& p, const Build& b, double topY, double hemY, double flare) {
  double waistHalf = b.waist * p.turn + 0.3;
  Vec top = Lerp(p.chest, p.pelvis, (topY - p.chest.y) / std::max(1.0, p.pelvis.y - p.chest.y));
  double left = std::min({p.kneeN.x, p.kneeF.x, p.hipN.x}) - flare;
  double right = std::max({p.kneeN.x, p.kneeF.x, p.hipF.x}) + flare;
  if (hemY > p.kneeN.y + 4) {  // long: spread over the feet
    left = std::min(left, std::min(p.footN.x, p.footF.x) - flare * 0.7);
    right = std::max(right, std::max(p.footN.x, p.footF.x) + flare * 0.7);
  }
  double hipHalf = b.hip * p.turn + 1.0;
  cairo_move_to(cr, top.x - waistHalf, topY);
  cairo_curve_to(cr, p.pelvis.x - hipHalf - 0.5, p.pelvis.y - 3, left + 1, hemY - 6, left, hemY);
  // A gently waved hem.
  double w = right - left;
  cairo_curve_to(cr, left + w * 0.3, hemY + 1.4, left + w * 0.7, hemY - 0.4, right, hemY + 0.6);
  cairo_curve_to(cr, right - 1, hemY - 6, p.pelvis.x + hipHalf + 0.5, p.pelvis.y - 3, top.x + waistHalf, topY);
  cairo_close_path(cr);
}

// Short trousers or a short wrap: both thighs covered down to y.
void ShortsPath(cairo_t* cr, const Pose& p, const Build& b, double topY, double hemFraction) {
  double half = b.hip * p.turn + 0.8;
  Vec kN = Lerp(p.hipN, p.kneeN, hemFraction), kF = Lerp(p.hipF, p.kneeF, hemFraction);
  cairo_move_to(cr, p.pelvis.x - half, topY);
  cairo_line_to(cr, p.pelvis.x + half, topY);
  cairo_line_to(cr, kF.x + 3.0, kF.y);
  cairo_line_to(cr, kF.x - 2.4, kF.y + 0.6);
  cairo_line_to(cr, p.pelvis.x + 0.3, p.pelvis.y + 2.5);
  cairo_line_to(cr, kN.x + 2.4, kN.y + 0.6);
  cairo_line_to(cr, kN.x - 3.0, kN.y);
  cairo_close_path(cr);
}

void Foot(cairo_t* cr, Vec f, bool forward, Rgb skin) {
  Ellipse(cr, f.x + (forward ? 1.0 : 0.5), f.y, 2.6, 1.5);
  Shape(cr, Shade(skin, -0.15), 0.9, 0.1);
}

void Leg(cairo_t* cr, Vec hip, Vec knee, Vec foot, Rgb skin) {
  Limb(cr, hip, knee, 4.4, skin);
  Limb(cr, knee, foot + Vec{0, -1.0}, 3.5, skin);
}

void Arm(cairo_t* cr, Vec shoulder, Vec elbow, Vec hand, Rgb skin, Rgb sleeve, bool sleeved) {
  Limb(cr, shoulder, elbow, 3.4, skin);
  Limb(cr, elbow, hand, 3.0, skin);
  if (sleeved) Limb(cr, shoulder, Lerp(shoulder, elbow, 0.55), 4.2, sleeve);
  Dot(cr, hand, 1.9, skin, 0.8);
}

void Necklace(cairo_t* cr, const Pose& p, Rgb c) {
  cairo_move_to(cr, p.chest.x - 3.6, p.chest.y - 0.5);
  cairo_curve_to(cr, p.chest.x - 2.5, p.chest.y + 3.5, p.chest.x + 2.5, p.chest.y + 3.5, p.chest.x + 3.6, p.chest.y - 0.5);
  SetColor(cr, c);
  cairo_set_line_width(cr, 1.1);
  cairo_stroke(cr);
  for (int i = -1; i <= 1; ++i) Dot(cr, Vec{p.chest.x + i * 2.0, p.chest.y + 2.6 - std::abs(i) * 0.6}, 0.8, Shade(c, 0.2), 0.5);
}

// One whole figure in its pose.
void DrawFigure(cairo_t* cr, Sex sex, const Outfit& o, const Pose& p, unsigned seed) {
  Build b = BuildOf(sex);
  Rgb skin = kBodySkin;
  bool female = sex == Sex::Female;
  // What the cut covers.
  bool sleeved = !female && (o.cut == 2 || o.cut == 4);
  bool bareChest = !female && (o.cut == 0 || o.cut == 3);
  double hem = 0;  // dress/skirt hem for women
  if (female) {
    double knee = (p.kneeN.y + p.kneeF.y) / 2;
    double ankle = (p.footN.y + p.footF.y) / 2 - 2.5;
    hem = o.cut == 1 ? ankle : o.cut == 3 ? Lerp(Vec{0, knee}, Vec{0, ankle}, 0.45).y : knee + 2.5;
    if (p.seated) hem = std::min(hem, knee + 3.0);
  }

  // Far arm behind everything.
  Arm(cr, p.shoulderF, p.elbowF, p.handF, Shade(skin, -0.08), Shade(o.main, -0.1), sleeved);
  // Legs: far, then near.
  Foot(cr, p.footF, false, skin);
  Leg(cr, p.hipF, p.kneeF, p.footF, Shade(skin, -0.06));
  Foot(cr, p.footN, true, skin);
  Leg(cr, p.hipN, p.kneeN, p.footN, skin);
  // Neck.
  Limb(cr, p.neck, p.chest + Vec{0, -1.5}, 4.6, skin);

  double waistY = WaistY(p);
  if (female) {
    switch (o.cut) {
      case 0:  // knee dress
      case 1:  // long dress
        TorsoPath(cr, p, b, 1.2);
        Cloth(cr, o.main, o.pattern, o.second, seed);
        SkirtPath(cr, p, b, waistY - 0.5, hem, o.cut == 1 ? 3.0 : 3.8);
        Cloth(cr, o.main, o.pattern, o.second, seed);
        // A sash at the waist.
        cairo_rectangle(cr, p.chest.x - b.waist * p.turn - 0.6, waistY - 1.6, (b.waist * p.turn + 0.6) * 2, 2.6);
        Shape(cr, o.accent, 0.8, 0.15);
        break;
      case 2:  // short top and a wrap skirt
        TorsoPath(cr, p, b, 1.2);
        Shape(cr, skin, 1.0, 0.15);
        {
          // The top: from the shoulders to just under the chest.
          cairo_save(cr);
          TorsoPath(cr, p, b, 1.2);
          cairo_clip(cr);
          cairo_rectangle(cr, 0, 0, kBodyW, Lerp(p.chest, p.pelvis, 0.42).y);
          Cloth(cr, o.second, Plain, o.accent, seed);
          cairo_restore(cr);
        }
        SkirtPath(cr, p, b, waistY - 1.0, hem, 3.2);
        Cloth(cr, o.main, o.pattern, o.accent, seed);
        break;
      case 3: {  // one-shoulder wrap
        TorsoPath(cr, p, b, 1.2);
        Shape(cr, skin, 1.0, 0.15);
        cairo_save(cr);
        TorsoPath(cr, p, b, 1.2);
        cairo_clip(cr);
        // The neckline runs from the far shoulder down to under the near arm.
        cairo_move_to(cr, p.shoulderF.x + 2, p.shoulderF.y - 3);
        cairo_line_to(cr, p.shoulderF.x - 2.5, p.shoulderF.y - 3);
        cairo_line_to(cr, p.shoulderN.x - 2, p.shoulderN.y + 6);
        cairo_line_to(cr, p.shoulderN.x - 2, 60);
        cairo_line_to(cr, p.shoulderF.x + 3, 60);
        cairo_close_path(cr);
        Cloth(cr, o.main, o.pattern, o.second, seed);
        cairo_restore(cr);
        SkirtPath(cr, p, b, waistY - 0.5, hem, 3.4);
        Cloth(cr, o.main, o.pattern, o.second, seed);
        break;
      }
      default: {  // a dress in two colours, light bodice and a patterned skirt
        TorsoPath(cr, p, b, 1.2);
        Cloth(cr, o.second, Plain, o.accent, seed);
        SkirtPath(cr, p, b, waistY - 0.5, hem, 4.0);
        Cloth(cr, o.main, o.pattern, o.accent, seed);
        break;
      }
    }
  } else {
    // Men: the torso first (skin or shirt), then the lower garment.
    TorsoPath(cr, p, b, 0.8);
    if (bareChest) Shape(cr, skin, 1.0, 0.15);
    else if (o.cut == 1) Shape(cr, skin, 1.0, 0.15);  // under an open vest
    else Cloth(cr, o.main, o.cut == 2 ? o.pattern : Plain, o.second, seed);
    if (o.cut == 1) {  // open vest: two panels
      cairo_save(cr);
      TorsoPath(cr, p, b, 0.8);
      cairo_clip(cr);
      double gap = p.back ? 0 : 1.6;
      cairo_rectangle(cr, 0, 0, p.chest.x - gap, 60);
      cairo_rectangle(cr, p.chest.x + gap, 0, 40, 60);
      Cloth(cr, o.second, o.pattern, o.accent, seed);
      cairo_restore(cr);
    }
    if (o.cut == 3) {  // sash across the chest
      cairo_save(cr);
      TorsoPath(cr, p, b, 0.8);
      cairo_clip(cr);
      cairo_move_to(cr, p.shoulderF.x + 1, p.shoulderF.y - 2);
      cairo_line_to(cr, p.shoulderN.x - 2, waistY + 1);
      SetColor(cr, o.accent);
      cairo_set_line_width(cr, 3.2);
      cairo_stroke(cr);
      cairo_restore(cr);
    }
    if (bareChest && !p.back) Necklace(cr, p, o.accent);
    // Lower garment.
    if (o.cut == 0) {
      // A wrap to the knee: straight, narrower than a woman's skirt.
      double knee = (p.kneeN.y + p.kneeF.y) / 2 + 1.0;
      SkirtPath(cr, p, b, waistY + 0.5, knee, 1.4);
      Cloth(cr, o.main, o.pattern, o.second, seed);
    } else if (o.cut == 2) {
      ShortsPath(cr, p, b, p.pelvis.y - 4.0, 0.45);
      Cloth(cr, Shade(o.second, -0.15), Plain, o.accent, seed);
    } else {
      ShortsPath(cr, p, b, waistY + 0.5, o.cut == 3 ? 0.5 : 0.75);
      Cloth(cr, o.cut == 1 ? o.main : o.second, o.cut == 1 ? Plain : o.pattern, o.accent, seed);
    }
    // Belt.
    cairo_rectangle(cr, p.pelvis.x - b.hip * p.turn - 0.8, waistY - 0.3, (b.hip * p.turn + 0.8) * 2, 2.2);
    Shape(cr, o.cut == 0 ? o.accent : Shade(kWood, 0.1), 0.8, 0.15);
  }
  // Near arm in front.
  Arm(cr, p.shoulderN, p.elbowN, p.handN, skin, o.main, sleeved);
}

void Mirrored(cairo_t* cr, bool mirror, double width) {
  if (!mirror) return;
  cairo_translate(cr, width, 0);
  cairo_scale(cr, -1, 1);
}

// ---- heads -----------------------------------------------------------------

const uint32_t kSkins[6] = {0xe7b98e, 0xd29c6e, 0xbb8258, 0xa06a44, 0x855434, 0x673f26};
const uint32_t kHairYoung[6] = {0x1c1410, 0x3a2418, 0x5a3a22, 0x2a1c18, 0x7a3a1e, 0x141018};

struct HeadLook {
  Rgb skin, hair;
  int style;  // 0-9
  bool beard = false;
  bool bald = false;
  int accessory;  // 0 none, 1 flower, 2 earrings, 3 headband, 4 face paint
  Rgb accent;
  bool old = false;
};

HeadLook LookOf(Sex sex, int v, bool old) {
  v = ((v % 30) + 30) % 30;
  HeadLook h;
  h.skin = HeadSkin(v);
  h.style = (v * 7 + (sex == Sex::Female ? 1 : 4)) % 10;
  h.hair = Hex(kHairYoung[(v * 5 + 2) % 6]);
  h.accessory = (v * 3 + v / 10) % 5;
  h.accent = Hex(kCloth[(v * 13 + 4) % 30]);
  h.old = old;
  if (sex == Sex::Male) {
    h.beard = h.style == 6 || h.style == 8 || (v % 7 == 3);
    if (old) {
      h.bald = v % 3 == 0;
      h.beard = h.beard || v % 2 == 0;
    }
  }
  if (old) {
    // Grey to white, keeping a hint of the young colour.
    h.hair = Mix(h.hair, Hex(v % 2 ? 0xf2f0ea : 0xc8c6c0), v % 3 == 1 ? 0.75 : 0.88);
  }
  return h;
}

// yaw: -1 .. 1, where the face looks (0 at the viewer, > 0 to the right).
struct View {
  bool back;
  double yaw;
  int expression;  // 0 calm smile, 1 happy eyes closed, 2 open smile, 3 surprised
};

View ViewOf(int column) {
  switch (column) {
    case 0: return {true, 0.55, 0};
    case 1: return {false, 0.55, 0};
    case 2: return {false, -0.55, 0};
    case 3: return {true, -0.55, 0};
    case 4: return {false, 0.12, 1};
    case 5: return {false, 0.0, 2};
    default: return {false, -0.15, 3};
  }
}

constexpr double kHx = 20, kHy = 17, kRx = 10.6, kRy = 11.6;

void HeadShape(cairo_t* cr) {
  // A soft egg: wider at the cheeks, rounder chin.
  cairo_move_to(cr, kHx, kHy - kRy);
  cairo_curve_to(cr, kHx + kRx * 0.75, kHy - kRy, kHx + kRx, kHy - kRy * 0.45, kHx + kRx, kHy + 0.5);
  cairo_curve_to(cr, kHx + kRx, kHy + kRy * 0.65, kHx + kRx * 0.45, kHy + kRy, kHx, kHy + kRy);
  cairo_curve_to(cr, kHx - kRx * 0.45, kHy + kRy, kHx - kRx, kHy + kRy * 0.65, kHx - kRx, kHy + 0.5);
  cairo_curve_to(cr, kHx - kRx, kHy - kRy * 0.45, kHx - kRx * 0.75, kHy - kRy, kHx, kHy - kRy);
  cairo_close_path(cr);
}

void Ear(cairo_t* cr, double x, Rgb skin) {
  Ellipse(cr, x, kHy + 1.5, 2.2, 3.0);
  Shape(cr, Shade(skin, -0.05), 0.9, 0.1);
}

// Hair that hangs behind the head and shoulders (long styles).
void BackHair(cairo_t* cr, const HeadLook& h, Sex sex, const View& view) {
  bool longHair = sex == Sex::Female ? (h.style != 2 && h.style != 5) : (h.style == 4 || h.style == 7);
  if (h.bald && h.old) longHair = false;
  if (!longHair) return;
  double bottom = sex == Sex::Female ? (h.style == 7 ? 30 : 37.5) : 31;
  double spread = sex == Sex::Female ? (h.style == 7 ? 14.5 : 12.0) : 10.5;
  if (view.back) {
    // Over the back it falls narrower, to the shoulder blades.
    bottom = std::min(bottom, 34.0);
    spread -= 2.0;
  }
  double shift = view.back ? 0 : -view.yaw * 2.5;
  if (sex == Sex::Male && h.style == 4) {  // a tail tied at the nape
    if (view.back || std::fabs(view.yaw) > 0.3) {
      double tx = kHx + (view.back ? 0 : -view.yaw * 9);
      cairo_move_to(cr, tx - 2, kHy + 6);
      cairo_curve_to(cr, tx - 3.5, kHy + 12, tx - 1.5, kHy + 16, tx, 35);
      cairo_curve_to(cr, tx + 1.5, kHy + 16, tx + 3.5, kHy + 12, tx + 2, kHy + 6);
      cairo_close_path(cr);
      Shape(cr, h.hair, 0.9, 0.2);
    }
    return;
  }
  if (sex == Sex::Female && h.style == 3) {  // two braids
    for (double side : {-1.0, 1.0}) {
      double bx = kHx + side * 8.5 + shift;
      for (int k = 0; k < 5; ++k) Dot(cr, Vec{bx + side * 0.4 * k, kHy + 5 + k * 3.6}, 2.1 - k * 0.12, h.hair, 0.7);
      Dot(cr, Vec{bx + side * 2.0, kHy + 23}, 1.4, h.accent, 0.6);
    }
    return;
  }
  if (sex == Sex::Female && h.style == 4 && !view.back) {  // ponytail seen beside the head
    double tx = kHx - view.yaw * 11;
    cairo_move_to(cr, tx - 2.5, kHy - 4);
    cairo_curve_to(cr, tx - 7, kHy + 4, tx - 5, kHy + 14, tx - 2, 34);
    cairo_curve_to(cr, tx + 1, kHy + 12, tx + 2, kHy + 4, tx + 2.5, kHy - 4);
    cairo_close_path(cr);
    Shape(cr, h.hair, 0.9, 0.2);
    return;
  }
  cairo_move_to(cr, kHx - spread * 0.75 + shift, kHy - 8);
  cairo_curve_to(cr, kHx - spread - 1 + shift, kHy + 2, kHx - spread + shift, bottom - 6, kHx - spread * 0.8 + shift, bottom);
  cairo_curve_to(cr, kHx - 4 + shift, bottom + 1.5, kHx + 4 + shift, bottom + 1.5, kHx + spread * 0.8 + shift, bottom);
  cairo_curve_to(cr, kHx + spread + shift, bottom - 6, kHx + spread + 1 + shift, kHy + 2, kHx + spread * 0.75 + shift, kHy - 8);
  cairo_close_path(cr);
  Shape(cr, Shade(h.hair, -0.05), 0.9, 0.2);
}

// The hair over the skull, seen from the front (with the hairline) or the back.
void HairCap(cairo_t* cr, const HeadLook& h, Sex sex, const View& view) {
  double yaw = view.back ? 0 : view.yaw;
  cairo_save(cr);
  HeadShape(cr);
  cairo_clip(cr);
  if (h.bald && h.old) {
    // Hair left only round the sides and the back.
    cairo_rectangle(cr, 0, kHy - 1, 40, 7);
    if (!view.back) {
      cairo_rectangle(cr, kHx + yaw * 6 - 6, kHy - 1, 12, 7);
      cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    }
    Shape(cr, h.hair, 0, 0.15);
    cairo_restore(cr);
    return;
  }
  if (view.back) {
    // From behind the hair covers the head; short styles leave the nape.
    double nape = sex == Sex::Female || h.style == 7 || h.style == 4 ? 40 : kHy + 6.5;
    cairo_rectangle(cr, 0, 0, 40, nape);
    Shape(cr, h.hair, 0, 0.22);
    // Strands.
    for (int i = -2; i <= 2; ++i) {
      cairo_move_to(cr, kHx + i * 3.2, kHy - 9);
      cairo_curve_to(cr, kHx + i * 3.6, kHy - 2, kHx + i * 3.8, kHy + 3, kHx + i * 4.0, nape);
    }
    SetColor(cr, Shade(h.hair, -0.35), 0.5);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    cairo_restore(cr);
    return;
  }
  // Front: the hairline curves over the forehead; the parting follows the turn.
  double line = kHy - 4.5;
  if (sex == Sex::Male && (h.style == 3 || h.style == 6)) line = kHy - 7;
  double part = kHx + yaw * 5 + (h.style % 2 ? 2 : -2);
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, 40, 0);
  cairo_line_to(cr, 40, kHy + 2);
  // Side of the far cheek: hair comes down in front of the ear.
  cairo_line_to(cr, kHx + kRx - 1 + yaw * 1.5, kHy + 2);
  cairo_curve_to(cr, kHx + 7 + yaw * 3, line + 1, part + 3, line - 1.5, part, line - 0.5);
  cairo_curve_to(cr, part - 3, line - 1.5, kHx - 7 + yaw * 3, line + 1, kHx - kRx + 1 + yaw * 1.5, kHy + 2);
  cairo_line_to(cr, 0, kHy + 2);
  cairo_close_path(cr);
  Shape(cr, h.hair, 0, 0.22);
  // A fringe for some women.
  if (sex == Sex::Female && (h.style == 5 || h.style == 8)) {
    cairo_move_to(cr, kHx - 8 + yaw * 3, kHy - 6);
    cairo_curve_to(cr, kHx - 4 + yaw * 3, kHy - 1.5, kHx + 4 + yaw * 3, kHy - 1.5, kHx + 8 + yaw * 3, kHy - 6);
    cairo_line_to(cr, kHx + 8 + yaw * 3, kHy - 10);
    cairo_line_to(cr, kHx - 8 + yaw * 3, kHy - 10);
    cairo_close_path(cr);
    Shape(cr, h.hair, 0, 0.2);
  }
  cairo_restore(cr);
}

// Volume that stands out of the head's outline: buns, curls, crests, spikes.
void HairVolume(cairo_t* cr, const HeadLook& h, Sex sex, const View& view) {
  if (h.bald && h.old) return;
  double yaw = view.back ? 0 : view.yaw;
  if (sex == Sex::Female) {
    if (h.style == 2) {  // a bun on top
      Dot(cr, Vec{kHx - yaw * 2, kHy - kRy - 2.5}, 4.6, h.hair, 1.0);
    } else if (h.style == 7) {  // full curls
      for (int i = 0; i < 9; ++i) {
        double a = M_PI * (1.05 + i * 0.9 / 8);
        Dot(cr, Vec{kHx + std::cos(a) * (kRx + 1.2), kHy - 1 + std::sin(a) * (kRy + 0.5)}, 3.3, h.hair, 0.8);
      }
    }
  } else {
    if (h.style == 1) {  // short curls
      for (int i = 0; i < 7; ++i) {
        double a = M_PI * (1.1 + i * 0.8 / 6);
        Dot(cr, Vec{kHx + std::cos(a) * (kRx - 0.5), kHy - 1 + std::sin(a) * (kRy - 0.5)}, 2.6, h.hair, 0.7);
      }
    } else if (h.style == 2) {  // top knot
      Dot(cr, Vec{kHx - yaw * 2, kHy - kRy - 1.5}, 3.4, h.hair, 1.0);
      cairo_rectangle(cr, kHx - yaw * 2 - 2.5, kHy - kRy + 0.5, 5, 1.3);
      Shape(cr, h.accent, 0.6, 0.1);
    } else if (h.style == 3) {  // a crest along the top
      cairo_move_to(cr, kHx - 3 - yaw * 2, kHy - kRy + 2);
      cairo_curve_to(cr, kHx - 2, kHy - kRy - 5, kHx + 2, kHy - kRy - 5, kHx + 3 - yaw * 2, kHy - kRy + 2);
      cairo_close_path(cr);
      Shape(cr, h.hair, 0.9, 0.2);
    } else if (h.style == 9) {  // spikes
      for (int i = -2; i <= 2; ++i) {
        double x = kHx + i * 3.5 - yaw * 2;
        cairo_move_to(cr, x - 2.2, kHy - kRy + 3);
        cairo_line_to(cr, x + i * 0.6, kHy - kRy - 3.5 + std::abs(i) * 1.2);
        cairo_line_to(cr, x + 2.2, kHy - kRy + 3);
        cairo_close_path(cr);
        Shape(cr, h.hair, 0.7, 0.2);
      }
    }
  }
}

void Eye(cairo_t* cr, double x, double y, double scale, int expression, Rgb skin) {
  if (expression == 1) {  // closed, smiling
    cairo_move_to(cr, x - 1.5 * scale, y + 0.4);
    cairo_curve_to(cr, x - 0.8 * scale, y - 1.2, x + 0.8 * scale, y - 1.2, x + 1.5 * scale, y + 0.4);
    SetColor(cr, kOutline, 0.9);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    return;
  }
  double ry = expression == 3 ? 2.1 : 1.8;
  Ellipse(cr, x, y, 1.45 * scale, ry);
  SetColor(cr, Hex(0xfbf6ee));
  cairo_fill(cr);
  Ellipse(cr, x + 0.15, y + 0.2, 1.0 * scale, ry * 0.75);
  SetColor(cr, Hex(0x2a1a12));
  cairo_fill(cr);
  Ellipse(cr, x - 0.35, y - 0.5, 0.4, 0.4);
  SetColor(cr, Rgb{1, 1, 1}, 0.9);
  cairo_fill(cr);
  (void)skin;
}

void Face(cairo_t* cr, const HeadLook& h, Sex sex, const View& view) {
  double yaw = view.yaw;
  double cx = kHx + yaw * 6.0;
  double eyeY = kHy + 1.0, gap = 3.9;
  double nearX = cx - gap * (1 - std::max(0.0, yaw) * 0.35), farX = cx + gap * (1 - std::max(0.0, -yaw) * 0.35);
  double nearS = 1 - std::max(0.0, -yaw) * 0.35, farS = 1 - std::max(0.0, yaw) * 0.35;
  // Cheeks.
  for (double x : {nearX - 0.8, farX + 0.8}) {
    Ellipse(cr, x, eyeY + 3.6, 2.0, 1.2);
    SetColor(cr, Hex(0xe07060), h.old ? 0.12 : 0.28);
    cairo_fill(cr);
  }
  Eye(cr, nearX, eyeY, nearS, view.expression, h.skin);
  Eye(cr, farX, eyeY, farS, view.expression, h.skin);
  // Brows: raised when surprised; women's finer.
  double browY = eyeY - (view.expression == 3 ? 4.2 : 3.2);
  for (auto [x, s] : {std::pair{nearX, nearS}, std::pair{farX, farS}}) {
    cairo_move_to(cr, x - 1.6 * s, browY + 0.5);
    cairo_curve_to(cr, x - 0.5 * s, browY - 0.4, x + 0.6 * s, browY - 0.4, x + 1.6 * s, browY + 0.3);
  }
  SetColor(cr, h.old ? Shade(h.hair, -0.3) : Shade(h.hair, 0.05), 0.9);
  cairo_set_line_width(cr, sex == Sex::Female ? 0.8 : 1.2);
  cairo_stroke(cr);
  // Nose: a small shadow on the side away from the light.
  double noseX = cx + yaw * 2.2;
  cairo_move_to(cr, noseX + 0.2, eyeY + 1.0);
  cairo_curve_to(cr, noseX + 1.3 + yaw, eyeY + 3.0, noseX + 1.0 + yaw, eyeY + 3.8, noseX - 0.4, eyeY + 4.0);
  SetColor(cr, Shade(h.skin, -0.35), 0.7);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  // Mouth.
  double my = eyeY + 6.3, mx = cx + yaw * 1.2;
  if (view.expression == 2) {  // open smile
    cairo_move_to(cr, mx - 2.6, my - 0.4);
    cairo_curve_to(cr, mx - 1.5, my + 2.8, mx + 1.5, my + 2.8, mx + 2.6, my - 0.4);
    cairo_close_path(cr);
    SetColor(cr, Hex(0x7a2a22));
    cairo_fill_preserve(cr);
    SoftOutline(cr, 0.6, 0.6);
    cairo_new_path(cr);
    cairo_rectangle(cr, mx - 2.0, my - 0.3, 4.0, 0.9);
    SetColor(cr, Rgb{1, 1, 1}, 0.9);
    cairo_fill(cr);
  } else if (view.expression == 3) {  // a small round "oh"
    Ellipse(cr, mx, my + 0.5, 1.1, 1.4);
    SetColor(cr, Hex(0x7a2a22));
    cairo_fill(cr);
  } else {
    double w = view.expression == 1 ? 2.6 : 2.1;
    cairo_move_to(cr, mx - w, my - 0.2);
    cairo_curve_to(cr, mx - w * 0.4, my + 1.5, mx + w * 0.4, my + 1.5, mx + w, my - 0.2);
    SetColor(cr, Hex(0x8a3a2a), 0.9);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
  }
  if (sex == Sex::Female && !h.old) {  // lips a touch of colour
    Ellipse(cr, mx, my + 0.6, 1.4, 0.5);
    SetColor(cr, Hex(0xc04050), 0.35);
    cairo_fill(cr);
  }
  if (h.old) {
    // Lines at the eyes, on the forehead and beside the mouth.
    for (double x : {nearX - 2.2, farX + 2.2}) {
      double side = x < cx ? -1 : 1;
      cairo_move_to(cr, x, eyeY - 0.6);
      cairo_line_to(cr, x + side * 1.2, eyeY - 1.2);
      cairo_move_to(cr, x, eyeY + 0.4);
      cairo_line_to(cr, x + side * 1.3, eyeY + 0.7);
    }
    for (int k = 0; k < 2; ++k) {
      cairo_move_to(cr, cx - 3.5, eyeY - 6.0 - k * 1.6);
      cairo_curve_to(cr, cx - 1, eyeY - 6.6 - k * 1.6, cx + 1, eyeY - 6.6 - k * 1.6, cx + 3.5, eyeY - 6.0 - k * 1.6);
    }
    cairo_move_to(cr, mx - 2.8, my - 2.6);
    cairo_curve_to(cr, mx - 3.5, my - 1.2, mx - 3.4, my + 0.2, mx - 2.9, my + 1.0);
    cairo_move_to(cr, mx + 2.8, my - 2.6);
    cairo_curve_to(cr, mx + 3.5, my - 1.2, mx + 3.4, my + 0.2, mx + 2.9, my + 1.0);
    SetColor(cr, Shade(h.skin, -0.4), 0.65);
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
  }
  if (h.accessory == 4 && !h.old) {  // dots of face paint on the cheeks
    for (double x : {nearX - 1.5, farX + 1.5})
      for (int k = 0; k < 3; ++k) {
        Ellipse(cr, x + (k - 1) * 1.2, eyeY + 3.8 + (k == 1 ? 0.6 : 0), 0.5, 0.5);
        SetColor(cr, Hex(0xfff3c4), 0.9);
        cairo_fill(cr);
      }
  }
}

void Beard(cairo_t* cr, const HeadLook& h, const View& view) {
  if (!h.beard) return;
  double yaw = view.back ? 0 : view.yaw;
  cairo_save(cr);
  HeadShape(cr);
  cairo_clip(cr);
  double cx = kHx + yaw * 5;
  cairo_move_to(cr, kHx - kRx, kHy + 2);
  cairo_curve_to(cr, kHx - kRx + 1, kHy + 8, cx - 4, kHy + 11, cx, kHy + 11.8);
  cairo_curve_to(cr, cx + 4, kHy + 11, kHx + kRx - 1, kHy + 8, kHx + kRx, kHy + 2);
  cairo_line_to(cr, kHx + kRx, kHy + 3.5);
  if (!view.back) {
    // Leave the mouth free.
    cairo_line_to(cr, cx + 3.6, kHy + 5.8);
    cairo_curve_to(cr, cx + 2, kHy + 9.2, cx - 2, kHy + 9.2, cx - 3.6, kHy + 5.8);
  }
  cairo_line_to(cr, kHx - kRx, kHy + 3.5);
  cairo_close_path(cr);
  Shape(cr, Shade(h.hair, h.old ? 0.0 : 0.05), 0, 0.15);
  cairo_restore(cr);
  if (!view.back) {  // the moustache
    cairo_move_to(cr, cx - 3.4, kHy + 6.4);
    cairo_curve_to(cr, cx - 1.5, kHy + 4.9, cx + 1.5, kHy + 4.9, cx + 3.4, kHy + 6.4);
    SetColor(cr, Shade(h.hair, -0.1));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
}

void Accessory(cairo_t* cr, const HeadLook& h, Sex sex, const View& view) {
  double yaw = view.back ? 0 : view.yaw;
  bool flower = (sex == Sex::Female && (h.accessory == 1 || h.style == 1 || h.style == 2)) ||
                (sex == Sex::Male && h.accessory == 1 && h.style == 2);
  if (h.accessory == 3 || (sex == Sex::Female && h.style == 6) || (sex == Sex::Male && h.style == 5)) {
    // A headband round the brow.
    cairo_save(cr);
    HeadShape(cr);
    cairo_clip(cr);
    cairo_move_to(cr, 0, kHy - 5.5);
    cairo_curve_to(cr, 13, kHy - 8.5, 27, kHy - 8.5, 40, kHy - 5.5);
    SetColor(cr, h.accent);
    cairo_set_line_width(cr, 2.4);
    cairo_stroke(cr);
    cairo_restore(cr);
    if (view.back) {
      cairo_move_to(cr, kHx + 1, kHy - 6.5);
      cairo_line_to(cr, kHx + 4, kHy + 2);
      cairo_move_to(cr, kHx + 1.5, kHy - 6.5);
      cairo_line_to(cr, kHx + 6, kHy);
      SetColor(cr, h.accent);
      cairo_set_line_width(cr, 1.4);
      cairo_stroke(cr);
    }
  }
  if (flower) {
    // A hibiscus over the ear on the side away from the turn.
    double side = view.back ? (view.yaw > 0 ? 1 : -1) : (yaw >= 0 ? -1 : 1);
    double fx = kHx + side * (kRx - 1.5), fy = kHy - 6;
    if (sex == Sex::Female && h.style == 2) fx = kHx - yaw * 2 + 4, fy = kHy - kRy - 2;
    ui::Hibiscus(cr, fx, fy, 2.8, h.accessory == 1 ? kHibiscus : h.accent);
  }
  if (sex == Sex::Female && h.style == 9 && !(h.old && h.bald)) {  // a crown of small flowers
    for (int i = 0; i < 5; ++i) {
      double a = M_PI * (1.15 + i * 0.7 / 4);
      double x = kHx + std::cos(a) * (kRx - 0.5), y = kHy - 2 + std::sin(a) * (kRy - 0.5);
      Dot(cr, Vec{x, y}, 1.4, i % 2 ? Hex(0xfff0a0) : Hex(0xf6a0c0), 0.5);
    }
  }
  if (h.accessory == 2 && !view.back) {  // earrings
    double x = kHx - yaw * 11 + (yaw >= 0 ? -0.5 : 0.5) * (std::fabs(yaw) < 0.3 ? 0 : 1);
    if (std::fabs(yaw) < 0.3) {
      for (double s : {-1.0, 1.0}) Dot(cr, Vec{kHx + s * (kRx - 0.2), kHy + 5.2}, 1.0, Hex(0xe8c040), 0.5);
    } else {
      Dot(cr, Vec{x, kHy + 5.2}, 1.1, Hex(0xe8c040), 0.5);
    }
  }
}

void DrawHead(cairo_t* cr, Sex sex, const HeadLook& h, const View& view) {
  // Neck: reaches well below the chin so the head meets any body under it.
  Limb(cr, Vec{kHx + (view.back ? 0 : view.yaw * 1.5), kHy + 8}, Vec{kHx, kHy + 13.5}, 5.0, h.skin);
  BackHair(cr, h, sex, view);
  bool sideEar = view.back || std::fabs(view.yaw) > 0.3;
  // Seen from the front both ears tuck behind the cheeks; turned, one shows beside them.
  if (!sideEar)
    for (double s : {-1.0, 1.0}) Ear(cr, kHx + s * (kRx - 0.3), h.skin);
  HeadShape(cr);
  Shape(cr, h.skin, 1.1, 0.16);
  if (sideEar) Ear(cr, view.back ? kHx + (view.yaw > 0 ? 1 : -1) * (kRx - 0.5) : kHx - view.yaw * 12.5, h.skin);
  if (!view.back) Face(cr, h, sex, view);
  HairCap(cr, h, sex, view);
  if (view.back) BackHair(cr, h, sex, view);  // seen from behind, long hair lies over the nape
  HairVolume(cr, h, sex, view);
  Beard(cr, h, view);
  Accessory(cr, h, sex, view);
}

}  // namespace

Rgb BodySkin() { return kBodySkin; }

Rgb HeadSkin(int variant) {
  variant = ((variant % 30) + 30) % 30;
  // Six tones, five rows each, blended a little into the next group.
  int group = variant / 5;
  double t = (variant % 5) / 5.0 * 0.4;
  Rgb a = Hex(kSkins[group]), b = Hex(kSkins[std::min(5, group + 1)]);
  return Mix(a, b, t);
}

void Body(cairo_t* cr, Sex sex, int outfit, int column) {
  int facing = (column / 8) & 3, frame = column % 8;
  bool back = facing == 0 || facing == 3;
  bool mirror = facing == 2 || facing == 3;
  // Passing positions fall between frames 2-3 and 6-7, so the standing frame
  // (2) and the still figure (down-right frame 3) have their feet together.
  double s = std::sin(2 * M_PI * (frame - 2.5) / 8.0);
  cairo_save(cr);
  Mirrored(cr, mirror, kBodyW);
  DrawFigure(cr, sex, OutfitOf(sex, outfit), Walking(sex, back, s), static_cast<unsigned>(outfit));
  cairo_restore(cr);
}

void Action(cairo_t* cr, Sex sex, int outfit, int column) {
  Outfit o = OutfitOf(sex, outfit);
  cairo_save(cr);
  if (column < 4) {
    // Crouching and working face up-left: drawn facing right and mirrored.
    Mirrored(cr, true, kBodyW);
    DrawFigure(cr, sex, o, Crouching(sex, column), static_cast<unsigned>(outfit));
  } else if (column < 8) {
    Mirrored(cr, true, kBodyW);
    DrawFigure(cr, sex, o, Working(sex, column - 4), static_cast<unsigned>(outfit));
  } else {
    DrawFigure(cr, sex, o, Seated(sex), static_cast<unsigned>(outfit));
  }
  cairo_restore(cr);
}

void Head(cairo_t* cr, Sex sex, int variant, bool old, int column) {
  View view = ViewOf(column);
  HeadLook look = LookOf(sex, variant, old);
  cairo_save(cr);
  // Turned-left views are the turned-right ones mirrored.
  bool mirror = column == 2 || column == 3;
  if (mirror) view.yaw = -view.yaw;
  Mirrored(cr, mirror, kHeadW);
  DrawHead(cr, sex, look, view);
  cairo_restore(cr);
}

}  // namespace artgen::figures
