/*
 * Appends the result screen's frames to the caller's list, each with its sheet, its name, its size
 * and a callback that draws it. Nothing is painted at this point: a picture comes into being when
 * its callback is run with a Painter. The callbacks capture nothing, so they stay valid after
 * addFrames returns. The two logos share one routine and differ in words and fill colour.
 */
#include "ResultArt.h"

#include "Palette.h"
#include "Widgets.h"

namespace {

const char* sheet = "ending_gameimage.plist";

// Paints the words back to front: shadow, dark rim, then the white-outlined letters. The order
// matters, since each pass covers part of the one before.
void drawLogo(Painter& p, const std::string& words, const Color& fill)
{
    const double w = p.width();
    const double h = p.height();
    TextStyle style;
    style.size = 38;
    style.fill = fill;
    style.outline = Palette::white();
    style.outlineWidth = 4.5;
    style.weight = 0.1;
    // Keeps the words between the stars: a 290 wide logo leaves them 220, from 35 to 255, with the
    // stars centred at 20 and 270.
    style.maxWidth = w - 70;
    TextStyle shadow = style;
    shadow.fill = Color::bytes(60, 50, 40, 90);
    shadow.outline = Color::bytes(60, 50, 40, 90);
    p.text(words, w / 2 + 1.5, h / 2 + 3, shadow);
    TextStyle rim = style;
    rim.outline = fill.darker(0.45);
    // 2 wider than the white outline painted over it, so an edge in the darkened fill colour stays
    // visible.
    rim.outlineWidth = 6.5;
    p.text(words, w / 2, h / 2, rim);
    p.text(words, w / 2, h / 2, style);
    Widgets::star(p, 20, h / 2 - 4, 13, Palette::gold(), Palette::gold().darker(0.4));
    Widgets::star(p, w - 20, h / 2 - 4, 13, Palette::gold(), Palette::gold().darker(0.4));
}

} // namespace

void ResultArt::addFrames(std::vector<FrameSpec>& frames)
{
    // Round buttons of 80: four in a row overlapping by 10 take 290 of the 320 width.
    frames.push_back({sheet, "ending_btn_title.png", 80, 80, [](Painter& p) {
                          Widgets::iconButton(p, Palette::orange(), "TITLE", Widgets::iconHome, Palette::white(), 0.5);
                      }});
    frames.push_back({sheet, "ending_btn_stageselect.png", 80, 80, [](Painter& p) {
                          Widgets::iconButton(p, Palette::sky(), "STAGES", Widgets::iconGrid, Palette::white(), 0.5);
                      }});
    frames.push_back({sheet, "ending_btn_twitter.png", 80, 80, [](Painter& p) {
                          Widgets::iconButton(p, Color::bytes(52, 170, 226), "SHARE", Widgets::iconShare,
                                              Palette::white(), 0.5);
                      }});
    frames.push_back({sheet, "ending_btn_shop.png", 80, 80, [](Painter& p) {
                          Widgets::iconButton(p, Palette::green(), "SHOP", Widgets::iconCart, Palette::white(), 0.5);
                      }});
    frames.push_back({sheet, "ending_btn_nextstage.png", 200, 50, [](Painter& p) {
                          Widgets::wordButton(p, Palette::playerRed(), "NEXT STAGE", 21, Widgets::iconPlay);
                      }});
    // 56 high, so that the logo and the player's car above it stay on a 568-high screen.
    frames.push_back({sheet, "ending_logo_stageclear.png", 290, 56,
                      [](Painter& p) { drawLogo(p, "STAGE CLEAR!", Palette::gold()); }});
    frames.push_back({sheet, "ending_logo_gameclear.png", 290, 56,
                      [](Painter& p) { drawLogo(p, "ALL CLEAR!", Color::bytes(232, 96, 138)); }});
}
