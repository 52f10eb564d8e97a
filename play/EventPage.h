#pragma once
#include <string>

class Font;
class Graphics;

// The page of an event dialog: a title line over a block of text, both in the
// game's UI font and the default text colour. The title, its leading blanks
// skipped, is centred on centreX with its top at y; the rest, starting with
// the line break after the title, is one block centred by its widest line at
// the same point, so its text begins a line lower. A page without a line break
// is one such block.
void DrawEventPage(Graphics& graphics, const std::string& page, int centreX, int y, Font* font);

// The height the page takes in that font (one line height per line); 0
// without a font.
int EventPageHeight(const std::string& page, const Font* font);
// One line of that font; 0 without a font.
int EventLineHeight(const Font* font);
