/*
 * Draws an event page as a title and a body that share one anchor point, and measures text for
 * dialogs that lay themselves out around it.
 */
#include "play/EventPage.h"

#include "engine/Font.h"
#include "engine/Graphics.h"

void DrawEventPage(Graphics& graphics, const std::string& page, int centreX, int y, Font* font) {
  const size_t lineBreak = page.find('\n');
  if (lineBreak == std::string::npos) {
    graphics.DrawTextCentred(page.c_str(), centreX, y, ColorClear, font);
    return;
  }
  const size_t titleStart = page.find_first_not_of(' ');
  // The search stops at the line break at the latest, so titleStart is a valid index. A title of
  // blanks only gives an empty string.
  const std::string title =
      titleStart < lineBreak ? page.substr(titleStart, lineBreak - titleStart) : std::string();
  graphics.DrawTextCentred(title.c_str(), centreX, y, ColorClear, font);
  graphics.DrawTextCentred(page.c_str() + lineBreak, centreX, y, ColorClear, font);
}

int EventPageHeight(const std::string& page, const Font* font) {
  return font != nullptr ? font->TextHeight(page.c_str()) : 0;
}

int EventLineHeight(const Font* font) { return font != nullptr ? font->LineHeight() : 0; }
