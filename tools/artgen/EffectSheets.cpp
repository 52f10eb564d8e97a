// The effect sprites: splashes, sparkles, dust, algae, rainbows, bubbles, the
// candles and the fire, falling petals and the waterfall's water, foam and
// spray. An effect plays its frames once (or loops) where it was placed and
// does not move, so each strip carries its own motion; the looping ones
// (waterfall, foam, spray, fire, candle) end where they begin.
#include <cmath>
#include <functional>

#include "Catalog.h"
#include "Draw.h"
#include "Palette.h"
#include "Rng.h"
#include "Ui.h"
#include "game/ImageFiles.h"

namespace artgen {
namespace {

using namespace palette;

// The first count frames of a sheet, in its grid of w x h cells; draw(cr,
// frame, t) with t the frame's place in the strip from 0 to 1 (frames counted
// row by row).
Canvas Frames(const ImageFile& sheet, int w, int h, int count,
              const std::function<void(cairo_t*, int, double)>& draw) {
  return ui::Sheet(sheet, w, h, count,
                   [&](cairo_t* cr, int f) { draw(cr, f, count > 1 ? double(f) / (count - 1) : 0); });
}

// Every cell of the sheet a frame.
Canvas Frames(const ImageFile& sheet, int w, int h, const std::function<void(cairo_t*, int, double)>& draw) {
  return Frames(sheet, w, h, sheet.Cells(), draw);
}

// Rises quickly, holds, fades: the opacity of a short effect over its life
// (its last frame still shows a trace).
double Envelope(double t) { return std::clamp(std::min(0.15 + t * 4.0, 0.15 + (1.0 - t) * 1.6), 0.0, 1.0); }

void Star(cairo_t* cr, double cx, double cy, double r, double thin, Rgb c, double alpha, double rotate = 0) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, rotate);
  cairo_move_to(cr, 0, -r);
  for (int i = 0; i < 4; ++i) {
    double a = i * M_PI / 2;
    cairo_curve_to(cr, std::sin(a + 0.3) * r * thin, -std::cos(a + 0.3) * r * thin, std::sin(a + M_PI / 2 - 0.3) * r * thin,
                   -std::cos(a + M_PI / 2 - 0.3) * r * thin, std::sin(a + M_PI / 2) * r, -std::cos(a + M_PI / 2) * r);
  }
  cairo_close_path(cr);
  SetColor(cr, c, alpha);
  cairo_fill(cr);
  cairo_restore(cr);
}

void Glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha) { SoftSpot(cr, cx, cy, r, r, c, alpha); }

// ---- the strips --------------------------------------------------------------

// A splash: rings spread on the water and drops jump out, centred at (26, 26).
Canvas Waves() {
  return Frames(Images::Waves, 52, 36, [](cairo_t* cr, int f, double t) {
    double a = 1.0 - t * 0.85;
    for (int ring = 0; ring < 2; ++ring) {
      double k = std::max(0.0, t * 1.2 - ring * 0.25);
      if (k <= 0) continue;
      Ellipse(cr, 26, 26, 5 + k * 18, 2 + k * 6.5);
      SetColor(cr, kFoam, 0.9 * a);
      cairo_set_line_width(cr, 1.8 - k * 0.8);
      cairo_stroke(cr);
    }
    Rng rng(44);
    for (int i = 0; i < 6; ++i) {
      double dir = rng.Range(-1, 1), speed = rng.Range(0.6, 1.0);
      double x = 26 + dir * 16 * t * speed, y = 26 - (std::sin(t * M_PI) * 16 * speed);
      Ellipse(cr, x, y, 1.4, 1.8);
      SetColor(cr, kFoam, a);
      cairo_fill(cr);
    }
    if (f < 4) {  // the first burst of white
      Ellipse(cr, 26, 25, 7 - f, 3.5 - f * 0.6);
      SetColor(cr, Rgb{1, 1, 1}, 0.8 - f * 0.18);
      cairo_fill(cr);
    }
  });
}

Canvas SparkleStrip(const ImageFile& sheet, int w, Rgb colour, Rgb core, double thin, int points) {
  return Frames(sheet, w, w, [=](cairo_t* cr, int, double t) {
    double e = Envelope(t), c = w / 2.0;
    double r = w * 0.45 * (0.3 + 0.7 * std::sin(std::min(1.0, t * 1.3) * M_PI / 2));
    Glow(cr, c, c, r * 0.9, colour, 0.5 * e);
    Star(cr, c, c, r, thin, colour, e, t * 0.6);
    if (points > 4) Star(cr, c, c, r * 0.6, thin, colour, e * 0.8, M_PI / 4 + t * 0.6);
    Glow(cr, c, c, r * 0.3, core, e);
  });
}

Canvas BlurrySparkle() {
  return Frames(Images::BlurrySparkle, 40, 40, [](cairo_t* cr, int, double t) {
    double e = Envelope(t);
    Glow(cr, 20, 20, 8 + 10 * t, Hex(0xbfe8ff), 0.75 * e);
    Glow(cr, 20, 20, 4 + 3 * t, Rgb{1, 1, 1}, 0.9 * e);
  });
}

// Golden glitter bursting from a point.
Canvas GoldBurst() {
  return Frames(Images::SparkleStrip, 40, 40, [](cairo_t* cr, int, double t) {
    double e = Envelope(t);
    Rng rng(505);
    for (int i = 0; i < 7; ++i) {
      double a = rng.Range(0, 2 * M_PI), d = rng.Range(4, 16) * (0.3 + t);
      Star(cr, 20 + std::cos(a) * d, 20 + std::sin(a) * d, rng.Range(2.5, 5.0) * (1.1 - t * 0.6), 0.22, Hex(0xffe070), e);
    }
    Star(cr, 20, 20, 9 * (1 - t * 0.7), 0.2, Hex(0xfff6c0), e);
  });
}

Canvas Dust() {
  return Frames(Images::Dust, 40, 32, [](cairo_t* cr, int, double t) {
    Rng rng(606);
    double a = std::min(1.0, 0.15 + (1 - t) * 1.4);
    for (int i = 0; i < 6; ++i) {
      double dx = rng.Range(-1, 1), r = rng.Range(4, 7);
      double x = 20 + dx * (4 + t * 12), y = 24 - t * rng.Range(4, 9);
      Ellipse(cr, x, y, r * (0.6 + t), r * (0.5 + t * 0.7));
      SetColor(cr, Hex(0xd8c49a), 0.55 * a);
      cairo_fill(cr);
    }
  });
}

// Green bits of algae or gloom that gather, swirl and thin out.
Canvas Algae() {
  return Frames(Images::Algae, 32, 32, [](cairo_t* cr, int, double t) {
    double e = Envelope(t);
    Rng rng(707);
    for (int i = 0; i < 9; ++i) {
      double a = rng.Range(0, 2 * M_PI) + t * 2.0, d = rng.Range(3, 11);
      double x = 16 + std::cos(a) * d, y = 16 + std::sin(a) * d * 0.6;
      Ellipse(cr, x, y, rng.Range(1.5, 3.2), rng.Range(1.0, 2.2));
      SetColor(cr, Mix(Hex(0x4a7a2a), Hex(0x6a8a3a), rng.Uniform()), 0.85 * e);
      cairo_fill(cr);
    }
  });
}

Canvas Rainbow() {
  return Frames(Images::Rainbow, 64, 40, [](cairo_t* cr, int, double t) {
    double e = Envelope(t);
    const uint32_t bands[6] = {0xe2455a, 0xf6a04d, 0xf0d060, 0x7cb342, 0x4fb3c9, 0x7b4fa0};
    double sweep = std::min(1.0, 0.15 + t * 2.2);  // the arc grows from left to right
    for (int i = 0; i < 6; ++i) {
      cairo_arc(cr, 32, 38, 26 - i * 2.4, M_PI, M_PI + M_PI * sweep);
      SetColor(cr, Hex(bands[i]), 0.8 * e);
      cairo_set_line_width(cr, 2.4);
      cairo_stroke(cr);
    }
  });
}

Canvas Bubble() {
  return Frames(Images::Bubble, 32, 32, [](cairo_t* cr, int f, double t) {
    double y = 26 - t * 16, r = 3 + t * 3;
    if (f < 9) {
      Ellipse(cr, 16 + std::sin(t * 6) * 2, y, r, r);
      SetColor(cr, Hex(0xd8f4fa), 0.35);
      cairo_fill_preserve(cr);
      SetColor(cr, Rgb{1, 1, 1}, 0.8);
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
      Ellipse(cr, 16 + std::sin(t * 6) * 2 - r * 0.35, y - r * 0.35, r * 0.25, r * 0.2);
      SetColor(cr, Rgb{1, 1, 1}, 0.9);
      cairo_fill(cr);
    } else {  // pop
      for (int i = 0; i < 6; ++i) {
        double a = i * M_PI / 3;
        Ellipse(cr, 16 + std::cos(a) * 7, y + std::sin(a) * 7, 0.9, 0.9);
        SetColor(cr, Rgb{1, 1, 1}, 0.8);
        cairo_fill(cr);
      }
    }
  });
}

// A flame shape of height h rising from (x, y), its tip swaying by `sway`.
void Flame(cairo_t* cr, double x, double y, double w, double h, double sway, Rgb outer, Rgb inner, double alpha) {
  cairo_move_to(cr, x - w / 2, y);
  cairo_curve_to(cr, x - w * 0.6, y - h * 0.45, x + sway - w * 0.15, y - h * 0.7, x + sway, y - h);
  cairo_curve_to(cr, x + sway + w * 0.15, y - h * 0.7, x + w * 0.6, y - h * 0.45, x + w / 2, y);
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y - h);
  cairo_pattern_add_color_stop_rgba(p, 0, inner.r, inner.g, inner.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, outer.r, outer.g, outer.b, alpha * 0.85);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// The camp fire: flames over the fire pit's wood, eight frames in a loop;
// the base of the flames is where the kindling lies.
Canvas Fire() {
  return Frames(Images::Fire, 132, 128, [](cairo_t* cr, int f, double) {
    double ph = f * 2 * M_PI / 8;
    const double bx = 66, by = 112;
    Glow(cr, bx, by - 20, 60, Hex(0xffb040), 0.35);
    for (int i = 0; i < 5; ++i) {
      double off = (i - 2) * 11, k = 1 - std::fabs(i - 2) * 0.22;
      double h = 62 * k + 9 * std::sin(ph + i * 1.7);
      Flame(cr, bx + off, by, 26 * k, h, 6 * std::sin(ph * 2 + i), Hex(0xe85010), Hex(0xffa020), 0.9);
    }
    for (int i = 0; i < 3; ++i) {
      double off = (i - 1) * 9;
      double h = 38 + 7 * std::sin(ph + i * 2.3 + 1);
      Flame(cr, bx + off, by, 15, h, 4 * std::sin(ph * 2 + i + 2), Hex(0xffd040), Hex(0xfff6c0), 0.95);
    }
    // Sparks rising through the loop.
    Rng rng(1111);
    for (int i = 0; i < 6; ++i) {
      double start = rng.Uniform(), x = bx + rng.Range(-22, 22);
      double life = std::fmod(start + f / 8.0, 1.0);
      Ellipse(cr, x + std::sin(life * 6 + i) * 4, by - 40 - life * 70, 1.4, 1.4);
      SetColor(cr, Hex(0xffe080), 1 - life);
      cairo_fill(cr);
    }
  });
}

// A candle on the research table: the candle and its flickering flame.
Canvas Candle() {
  return Frames(Images::Candle, 16, 32, [](cairo_t* cr, int f, double) {
    double ph = f * 2 * M_PI / 9;
    Glow(cr, 8, 12, 9, Hex(0xffd070), 0.45 + 0.1 * std::sin(ph));
    RoundedRect(cr, 5, 17, 6, 13, 1.5);
    FillVertical(cr, 17, 30, Hex(0xfff3d8), Hex(0xd8c8a8));
    SoftOutline(cr, 0.9, 0.7);
    cairo_new_path(cr);
    Flame(cr, 8, 17.5, 4.2, 9 + 1.8 * std::sin(ph), 1.4 * std::sin(ph * 2), Hex(0xff8a20), Hex(0xfff3a0), 1);
  });
}

// Petals drifting down from the flowering trees on the rim, swaying as they
// fall through the tall frame.
Canvas Petals() {
  return Frames(Images::Petals, 64, 192, [](cairo_t* cr, int, double t) {
    const uint32_t colours[3] = {0xf6a0c0, 0xffffff, 0xf08aa8};
    for (int i = 0; i < 3; ++i) {
      double delay = i * 0.12, k = std::clamp((t - delay) / (1 - delay), 0.0, 1.0);
      if (t < delay) continue;
      double x = 18 + i * 14 + std::sin(k * 9 + i * 2) * 8, y = 8 + k * 170;
      double fade = std::min(1.0, 0.12 + (1 - k) * 4);
      cairo_save(cr);
      cairo_translate(cr, x, y);
      cairo_rotate(cr, k * 8 + i);
      cairo_scale(cr, 1.0, 0.5 + 0.5 * std::fabs(std::cos(k * 7 + i)));
      cairo_move_to(cr, 0, -3.2);
      cairo_curve_to(cr, 2.8, -2, 2.4, 2.4, 0, 3.2);
      cairo_curve_to(cr, -2.4, 2.4, -2.8, -2, 0, -3.2);
      SetColor(cr, Hex(colours[i]), 0.95 * fade);
      cairo_fill_preserve(cr);
      SetColor(cr, Hex(0xb05070), 0.5 * fade);
      cairo_set_line_width(cr, 0.6);
      cairo_stroke(cr);
      cairo_restore(cr);
    }
  });
}

// Falling water: light streaks running down a soft-edged sheet. The streaks
// repeat every `period` pixels and move down by one period over the strip,
// so the last frame leads back into the first.
Canvas FallingWater(const ImageFile& sheet, int w, int h, int count, int period, unsigned seed) {
  return Frames(sheet, w, h, count, [=](cairo_t* cr, int f, double) {
    double shift = double(period) * f / count;
    // A soft sheet of water, narrower at the top.
    cairo_pattern_t* edge = cairo_pattern_create_linear(0, 0, w, 0);
    cairo_pattern_add_color_stop_rgba(edge, 0.0, 0.75, 0.92, 0.96, 0.0);
    cairo_pattern_add_color_stop_rgba(edge, 0.2, 0.75, 0.92, 0.96, 0.55);
    cairo_pattern_add_color_stop_rgba(edge, 0.8, 0.75, 0.92, 0.96, 0.55);
    cairo_pattern_add_color_stop_rgba(edge, 1.0, 0.75, 0.92, 0.96, 0.0);
    cairo_set_source(cr, edge);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
    cairo_pattern_destroy(edge);
    Rng rng(seed);
    int lanes = w / 4;
    for (int i = 0; i < lanes; ++i) {
      double x = 2 + i * (w - 4.0) / lanes + rng.Range(-1, 1);
      double edgeFade = std::sin(M_PI * (x / w));
      double len = rng.Range(period * 0.3, period * 0.7), start = rng.Range(0, period);
      double slant = rng.Range(-0.4, 0.4), width = rng.Range(1.0, 2.2);
      for (double y = -period + std::fmod(start + shift, period); y < h; y += period) {
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + slant, y + len);
      }
      SetColor(cr, Rgb{1, 1, 1}, 0.75 * edgeFade);
      cairo_set_line_width(cr, width);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_stroke(cr);
    }
    // Fade out towards a rounded rim so the pieces blend where they overlap.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
    cairo_save(cr);
    cairo_translate(cr, w / 2.0, h / 2.0);
    cairo_scale(cr, w / 2.0, h / 2.0);
    cairo_pattern_t* v = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(v, 0.0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(v, 0.6, 0, 0, 0, 0.9);
    cairo_pattern_add_color_stop_rgba(v, 1.0, 0, 0, 0, 0);
    cairo_set_source(cr, v);
    cairo_paint(cr);
    cairo_pattern_destroy(v);
    cairo_restore(cr);
  });
}

// Foam where the water lands: bubbles swelling and shrinking in a loop.
Canvas Foam() {
  return Frames(Images::Foam, 48, 32, [](cairo_t* cr, int f, double) {
    Rng rng(1616);
    for (int i = 0; i < 14; ++i) {
      double x = rng.Range(6, 42), y = rng.Range(8, 26), phase = rng.Range(0, 2 * M_PI);
      double r = rng.Range(2.0, 4.5) * (0.7 + 0.3 * std::sin(phase + f * 2 * M_PI / 8));
      double edge = std::sin(M_PI * x / 48) * std::sin(M_PI * y / 32);
      Ellipse(cr, x, y, r * 1.3, r);
      SetColor(cr, kFoam, 0.85 * edge);
      cairo_fill(cr);
    }
  });
}

// Spray: mist puffing up from the falls, in a loop.
Canvas Spray() {
  return Frames(Images::Spray, 64, 64, [](cairo_t* cr, int f, double) {
    Rng rng(1818);
    for (int i = 0; i < 5; ++i) {
      double start = rng.Uniform(), x = rng.Range(18, 46);
      double life = std::fmod(start + f / 12.0, 1.0);
      Glow(cr, x + (life - 0.5) * 10, 46 - life * 28, 8 + life * 12, Rgb{0.95, 0.98, 1.0}, 0.5 * std::sin(life * M_PI));
    }
    for (int i = 0; i < 8; ++i) {
      double start = rng.Uniform(), x = rng.Range(12, 52);
      double life = std::fmod(start + f / 12.0, 1.0);
      Ellipse(cr, x + (x - 32) * life * 0.4, 50 - std::sin(life * M_PI) * 20, 1.2, 1.2);
      SetColor(cr, Rgb{1, 1, 1}, 0.8 * (1 - life));
      cairo_fill(cr);
    }
  });
}

}  // namespace

void AddEffectSheets(Catalog& catalog) {
  const char* g = "effects";
  catalog.Picture(Images::Waves.name, g, Waves);
  catalog.Picture(Images::YellowSparkle.name, g, [] {
    return SparkleStrip(Images::YellowSparkle, 32, Hex(0xffd84a), Hex(0xfff8d0), 0.28, 4);
  });
  catalog.Picture(Images::SparkleStrip2.name, g, [] {
    return SparkleStrip(Images::SparkleStrip2, 32, Hex(0xe8f8ff), Rgb{1, 1, 1}, 0.22, 8);
  });
  catalog.Picture(Images::SparkleStrip.name, g, GoldBurst);
  catalog.Picture(Images::Dust.name, g, Dust);
  catalog.Picture(Images::Algae.name, g, Algae);
  catalog.Picture(Images::Rainbow.name, g, Rainbow);
  catalog.Picture(Images::Bubble.name, g, Bubble);
  catalog.Picture(Images::Candle.name, g, Candle);
  catalog.Picture(Images::Fire.name, g, Fire);
  catalog.Picture(Images::Petals.name, g, Petals, 2);
  catalog.Picture(
      Images::WaterfallA.name, g, [] { return FallingWater(Images::WaterfallA, 64, 64, 24, 48, 1414); }, 2);
  catalog.Picture(Images::WaterfallB.name, g,
                  [] { return FallingWater(Images::WaterfallB, 48, 48, 8, 32, 1515); });
  catalog.Picture(Images::Foam.name, g, Foam);
  catalog.Picture(Images::Spray.name, g, Spray);
  catalog.Picture(Images::SharpSparkle.name, g, [] {
    return SparkleStrip(Images::SharpSparkle, 32, Rgb{1, 1, 1}, Rgb{1, 1, 1}, 0.12, 4);
  });
  catalog.Picture(Images::BlurrySparkle.name, g, BlurrySparkle);
}

}  // namespace artgen
