// Checks the game's window on an X server: waits until a window of the given
// title is shown, takes its picture after a while, compares it with the frame
// the game says it presented (a PNG), and sends the window the close command.
//
//   zov_x11_check --title T [--wait-ms N] [--expect frame.png] [--save shot.png] [--close]
//
// Or, with --wait-for, watches the window until it shows a picture of the
// game's art (a JPEG, or a PNG whose opaque pixels count), optionally under a
// white veil of that opacity, on at least the given share of its pixels
// (others may be covered by logos, texts and buttons), and saves that picture.
// --at places a smaller picture at a point of the window; "black" waits for a
// black window; --cells N takes the first of N pictures side by side (a
// button's states):
//
//   zov_x11_check --title T --wait-for art.jpg|art.png|black [--at X,Y] [--cells N] [--veil 0.6]
//                 [--share 0.6] [--save shot.png]
//
// Or, with --changing, watches a rectangle of the window until two pictures
// taken a third of a second apart differ there (the picture moves):
//
//   zov_x11_check --title T --changing X,Y,W,H [--timeout-ms N]
//
// Or, with --lit, watches a rectangle until it holds light pixels (white
// text on a dark label, say), or with --unlit until it holds none:
//
//   zov_x11_check --title T --lit|--unlit X,Y,W,H [--timeout-ms N]
//
// Exit 0 when every step asked for worked.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <png.h>
#include <unistd.h>

#include <csetjmp>
#include <cstdio>  // before jpeglib.h, which uses FILE
#include <jpeglib.h>
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

// Windows come and go while the tree is walked (the game's toolkit makes short-
// lived ones of its own): an error about a window that just vanished is no failure.
int IgnoreVanishedWindows(Display*, XErrorEvent* error) {
  if (error->error_code != BadWindow && error->error_code != BadMatch && error->error_code != BadDrawable)
    std::fprintf(stderr, "x11_check: X error %d\n", error->error_code);
  return 0;
}

std::string WindowTitle(Display* display, Window window) {
  Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  std::string title;
  if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count, &after, &data) ==
          Success &&
      data) {
    title.assign(reinterpret_cast<char*>(data), count);
    XFree(data);
  }
  if (title.empty()) {
    char* name = nullptr;
    if (XFetchName(display, window, &name) && name) {
      title = name;
      XFree(name);
    }
  }
  return title;
}

Window FindShown(Display* display, Window parent, const std::string& title) {
  Window root, up, *children = nullptr;
  unsigned int n = 0;
  if (!XQueryTree(display, parent, &root, &up, &children, &n)) return 0;
  Window found = 0;
  for (unsigned int i = 0; i < n && !found; ++i) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable &&
        WindowTitle(display, children[i]) == title)
      found = children[i];
    else
      found = FindShown(display, children[i], title);
  }
  if (children) XFree(children);
  return found;
}

struct Rgb {
  int width = 0, height = 0;
  std::vector<uint8_t> bytes;
  std::vector<uint8_t> opaque;  // one per pixel, for art with alpha; empty: every pixel counts
};

bool ReadPng(const std::string& path, Rgb& out) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  image.format = PNG_FORMAT_RGB;
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  out.bytes.resize(PNG_IMAGE_SIZE(image));
  return png_image_finish_read(&image, nullptr, out.bytes.data(), 0, nullptr) != 0;
}

// A picture with alpha: its colours, and which of its pixels are opaque.
bool ReadPngWithAlpha(const std::string& path, Rgb& out) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  image.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> rgba(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) return false;
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  out.bytes.clear();
  out.opaque.clear();
  for (size_t i = 0; i < rgba.size(); i += 4) {
    out.bytes.insert(out.bytes.end(), {rgba[i], rgba[i + 1], rgba[i + 2]});
    out.opaque.push_back(rgba[i + 3] == 255);
  }
  return true;
}

bool WritePng(const std::string& path, const Rgb& rgb) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(rgb.width);
  image.height = static_cast<png_uint_32>(rgb.height);
  image.format = PNG_FORMAT_RGB;
  return png_image_write_to_file(&image, path.c_str(), 0, rgb.bytes.data(), rgb.width * 3, nullptr) != 0;
}

struct JpegError {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

void OnJpegError(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1); }

bool ReadJpeg(const std::string& path, Rgb& out) {
  FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  jpeg_decompress_struct info;
  JpegError error;
  info.err = jpeg_std_error(&error.manager);
  error.manager.error_exit = OnJpegError;
  if (setjmp(error.jump)) {
    jpeg_destroy_decompress(&info);
    std::fclose(file);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_stdio_src(&info, file);
  jpeg_read_header(&info, TRUE);
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  out.width = static_cast<int>(info.output_width);
  out.height = static_cast<int>(info.output_height);
  out.bytes.resize(static_cast<size_t>(out.width) * out.height * 3);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = &out.bytes[static_cast<size_t>(info.output_scanline) * out.width * 3];
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  std::fclose(file);
  return true;
}

// The leftmost of the picture's cells, side by side in equal widths.
Rgb FirstCell(const Rgb& strip, int cells) {
  Rgb cell;
  cell.width = strip.width / cells;
  cell.height = strip.height;
  for (int row = 0; row < strip.height; ++row) {
    const size_t from = static_cast<size_t>(row) * strip.width;
    const auto bytes = strip.bytes.begin() + static_cast<std::ptrdiff_t>(from * 3);
    cell.bytes.insert(cell.bytes.end(), bytes, bytes + cell.width * 3);
    if (!strip.opaque.empty()) {
      const auto opaque = strip.opaque.begin() + static_cast<std::ptrdiff_t>(from);
      cell.opaque.insert(cell.opaque.end(), opaque, opaque + cell.width);
    }
  }
  return cell;
}

// The share of the art's pixels that the shot shows within tolerance, the art
// placed at (x, y) of the shot under a white veil of that opacity (0: none).
double MatchingShare(const Rgb& shot, const Rgb& art, int x, int y, double veil, int tolerance) {
  if (shot.bytes.empty() || art.bytes.empty() || x < 0 || y < 0 || x + art.width > shot.width ||
      y + art.height > shot.height)
    return 0;
  long matching = 0, counted = 0;
  for (int row = 0; row < art.height; ++row)
    for (int column = 0; column < art.width; ++column) {
      const size_t index = static_cast<size_t>(row) * art.width + column;
      if (!art.opaque.empty() && !art.opaque[index]) continue;
      ++counted;
      const uint8_t* a = &art.bytes[index * 3];
      const uint8_t* p = &shot.bytes[(static_cast<size_t>(row + y) * shot.width + column + x) * 3];
      bool close = true;
      for (int c = 0; c < 3 && close; ++c)
        close = std::abs(p[c] - (255 * veil + a[c] * (1 - veil))) <= tolerance;
      matching += close;
    }
  return counted ? static_cast<double>(matching) / static_cast<double>(counted) : 0;
}

// Pixels of the rectangle whose three channels are all 200 or more.
int LightPixels(const Rgb& a, int x, int y, int w, int h) {
  int light = 0;
  for (int row = std::max(y, 0); row < std::min(y + h, a.height); ++row)
    for (int column = std::max(x, 0); column < std::min(x + w, a.width); ++column) {
      const size_t i = (static_cast<size_t>(row) * a.width + column) * 3;
      light += a.bytes[i] >= 200 && a.bytes[i + 1] >= 200 && a.bytes[i + 2] >= 200;
    }
  return light;
}

// The share of the rectangle's pixels that differ between two pictures.
double DifferingShare(const Rgb& a, const Rgb& b, int x, int y, int w, int h) {
  if (a.width != b.width || a.height != b.height || x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > a.width ||
      y + h > a.height)
    return 0;
  long differing = 0;
  for (int row = y; row < y + h; ++row)
    for (int column = x; column < x + w; ++column) {
      const size_t i = (static_cast<size_t>(row) * a.width + column) * 3;
      for (int c = 0; c < 3; ++c)
        if (std::abs(int(a.bytes[i + c]) - int(b.bytes[i + c])) > 8) {
          ++differing;
          break;
        }
    }
  return static_cast<double>(differing) / (static_cast<double>(w) * h);
}

int Shift(unsigned long mask) {
  int s = 0;
  while (mask && !(mask & 1)) {
    mask >>= 1;
    ++s;
  }
  return s;
}

bool Capture(Display* display, Window window, Rgb& out) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes)) return false;
  XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                            static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
  if (!image) return false;
  out.width = attributes.width;
  out.height = attributes.height;
  out.bytes.resize(static_cast<size_t>(out.width) * out.height * 3);
  int rs = Shift(image->red_mask), gs = Shift(image->green_mask), bs = Shift(image->blue_mask);
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) {
      unsigned long p = XGetPixel(image, x, y);
      uint8_t* o = &out.bytes[(static_cast<size_t>(y) * out.width + x) * 3];
      o[0] = static_cast<uint8_t>((p & image->red_mask) >> rs);
      o[1] = static_cast<uint8_t>((p & image->green_mask) >> gs);
      o[2] = static_cast<uint8_t>((p & image->blue_mask) >> bs);
    }
  XDestroyImage(image);
  return true;
}

void SendClose(Display* display, Window window) {
  XEvent event;
  std::memset(&event, 0, sizeof event);
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
  XFlush(display);
}

}  // namespace

int main(int argc, char** argv) {
  std::string title, expect, save, waitFor;
  int waitMs = 0, timeoutMs = 20000;
  double veil = 0, share = 0.9;
  int atX = 0, atY = 0, cells = 1;
  int changeX = 0, changeY = 0, changeW = 0, changeH = 0;
  int litX = 0, litY = 0, litW = 0, litH = 0;
  bool wantLit = true;
  bool close = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
    if (a == "--title") title = next();
    else if (a == "--wait-ms") waitMs = std::atoi(next().c_str());
    else if (a == "--timeout-ms") timeoutMs = std::atoi(next().c_str());
    else if (a == "--expect") expect = next();
    else if (a == "--save") save = next();
    else if (a == "--close") close = true;
    else if (a == "--wait-for") waitFor = next();
    else if (a == "--veil") veil = std::atof(next().c_str());
    else if (a == "--at") std::sscanf(next().c_str(), "%d,%d", &atX, &atY);
    else if (a == "--cells") cells = std::max(1, std::atoi(next().c_str()));
    else if (a == "--share") share = std::atof(next().c_str());
    else if (a == "--changing") std::sscanf(next().c_str(), "%d,%d,%d,%d", &changeX, &changeY, &changeW, &changeH);
    else if (a == "--lit" || a == "--unlit") {
      wantLit = a == "--lit";
      std::sscanf(next().c_str(), "%d,%d,%d,%d", &litX, &litY, &litW, &litH);
    }
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "x11_check: no X display\n");
    return 2;
  }
  XSetErrorHandler(IgnoreVanishedWindows);
  Window window = 0;
  auto start = std::chrono::steady_clock::now();
  while (!(window = FindShown(display, DefaultRootWindow(display), title))) {
    if (std::chrono::steady_clock::now() - start > std::chrono::milliseconds(timeoutMs)) {
      std::fprintf(stderr, "x11_check: no window \"%s\" was shown\n", title.c_str());
      return 3;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(waitMs));

  if (litW > 0 && litH > 0) {
    constexpr int kLightEnough = 12;
    Rgb shot;
    start = std::chrono::steady_clock::now();
    for (;;) {
      if (Capture(display, window, shot) && (LightPixels(shot, litX, litY, litW, litH) >= kLightEnough) == wantLit)
        break;
      if (std::chrono::steady_clock::now() - start > std::chrono::milliseconds(timeoutMs)) {
        XCloseDisplay(display);
        return 10;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    XCloseDisplay(display);
    return 0;
  }

  if (changeW > 0 && changeH > 0) {
    Rgb before, after;
    double best = 0;
    start = std::chrono::steady_clock::now();
    for (;;) {
      if (Capture(display, window, before)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(333));
        if (Capture(display, window, after)) {
          const double changed = DifferingShare(before, after, changeX, changeY, changeW, changeH);
          best = std::max(best, changed);
          if (changed >= 0.001) {
            std::printf("x11_check: %.1f%% of the rectangle changed in a third of a second\n", changed * 100);
            break;
          }
        }
      }
      if (std::chrono::steady_clock::now() - start > std::chrono::milliseconds(timeoutMs)) {
        std::fprintf(stderr, "x11_check: the rectangle stayed still (at most %.2f%% changed)\n", best * 100);
        return 9;
      }
    }
    if (close) SendClose(display, window);
    XCloseDisplay(display);
    return 0;
  }

  if (!waitFor.empty()) {
    Rgb art, shot;
    if (waitFor == "black") {
      XWindowAttributes attributes;
      XGetWindowAttributes(display, window, &attributes);
      art.width = attributes.width;
      art.height = attributes.height;
      art.bytes.assign(static_cast<size_t>(art.width) * art.height * 3, 0);
    } else if (waitFor.size() > 4 && waitFor.compare(waitFor.size() - 4, 4, ".png") == 0
                   ? !ReadPngWithAlpha(waitFor, art)
                   : !ReadJpeg(waitFor, art)) {
      std::fprintf(stderr, "x11_check: cannot read %s\n", waitFor.c_str());
      return 5;
    }
    if (cells > 1) art = FirstCell(art, cells);
    double best = 0;
    start = std::chrono::steady_clock::now();
    for (;;) {
      if (Capture(display, window, shot)) {
        double matched = MatchingShare(shot, art, atX, atY, veil, 24);
        best = std::max(best, matched);
        if (matched >= share) break;
      }
      if (std::chrono::steady_clock::now() - start > std::chrono::milliseconds(timeoutMs)) {
        std::fprintf(stderr, "x11_check: the window never showed %s (at best %.0f%% of it)\n", waitFor.c_str(),
                     best * 100);
        if (!save.empty()) WritePng(save, shot);
        return 8;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::printf("x11_check: the window shows %s on %.0f%% of its pixels\n", waitFor.c_str(),
                MatchingShare(shot, art, atX, atY, veil, 24) * 100);
    if (!save.empty()) WritePng(save, shot);
    if (close) SendClose(display, window);
    XCloseDisplay(display);
    return 0;
  }

  int result = 0;
  if (!expect.empty() || !save.empty()) {
    Rgb shot;
    if (!Capture(display, window, shot)) {
      std::fprintf(stderr, "x11_check: could not take the window's picture\n");
      return 4;
    }
    if (!save.empty()) WritePng(save, shot);
    if (!expect.empty()) {
      Rgb frame;
      if (!ReadPng(expect, frame)) {
        std::fprintf(stderr, "x11_check: cannot read %s\n", expect.c_str());
        return 5;
      }
      if (frame.width != shot.width || frame.height != shot.height) {
        std::fprintf(stderr, "x11_check: the window is %dx%d, the frame %dx%d\n", shot.width, shot.height,
                     frame.width, frame.height);
        result = 6;
      } else {
        long differing = 0;
        for (size_t i = 0; i < shot.bytes.size(); i += 3)
          for (int c = 0; c < 3; ++c)
            if (std::abs(int(shot.bytes[i + c]) - int(frame.bytes[i + c])) > 8) {
              ++differing;
              break;
            }
        if (differing) {
          std::fprintf(stderr, "x11_check: %ld of %d pixels differ from the frame\n", differing,
                       shot.width * shot.height);
          result = 7;
        } else {
          std::printf("x11_check: the window shows the frame (%dx%d)\n", shot.width, shot.height);
        }
      }
    }
  }
  if (close) SendClose(display, window);
  XCloseDisplay(display);
  return result;
}
