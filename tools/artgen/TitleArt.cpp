/*
 * Paints the title screen's pictures and lists them as frames. Adding the frames draws nothing:
 * each entry carries a name, a size and a function that paints onto a Painter later. The larger
 * pictures have functions of their own, while most buttons are short lambdas over the shared
 * widgets. Several painters use fixed coordinates that only suit the size given in their entry, so
 * the two must change together.
 */
#include "TitleArt.h"

#include "Palette.h"
#include "Widgets.h"

#include <cmath>

namespace {

// Each frame below names this sheet. The tutorial art has a constant of the same name, and the
// unnamed namespaces keep them apart.
const char* sheet = "title_gameimage.plist";

// (x, y) is the centre of the left puff, not a corner: at scale 1 the cloud reaches from x - 14 to
// x + 47 and from y - 25 to y + 14. One fill paints all four shapes, so the see-through white gets
// no denser where they overlap.
void drawCloud(Painter& p, double x, double y, double s)
{
    p.circle(x, y, 14 * s);
    p.circle(x + 16 * s, y - 8 * s, 17 * s);
    p.circle(x + 34 * s, y, 13 * s);
    p.roundRect(x - 4 * s, y - 2 * s, 42 * s, 14 * s, 7 * s);
    p.fill(Color::bytes(255, 255, 255, 230));
}

void drawTitleBackground(Painter& p)
{
    // 320 x 720, centred on screen and never scaled: a sky over green hills and a road, the horizon low enough
    // that the logo and buttons stand on the sky.
    const double w = p.width();
    const double h = p.height();
    p.roundRect(0, 0, w, h, 0);
    // The gradient ends at 540, just above the highest hilltop at 546.
    p.fillVertical(Color::bytes(120, 200, 242), Color::bytes(220, 244, 255), 0, h * 0.75);
    p.circle(270, 262, 34);
    p.fill(Color::bytes(255, 230, 120, 120));
    p.circle(270, 262, 24);
    p.fill(Color::bytes(255, 214, 90));
    drawCloud(p, 30, 130, 1.0);
    drawCloud(p, 190, 230, 0.8);
    drawCloud(p, 60, 330, 0.7);
    drawCloud(p, 230, 420, 0.9);

    cairo_t* cr = p.cairo();
    // One full sine wave across the width, closed down to the bottom edge. The nearer hill, the
    // road and the grass then cover its lower part, so they must be painted in that order. With w
    // = 320 the steps of 4 land exactly on the right edge.
    auto hill = [&](double baseY, double amplitude, double phase, const Color& color) {
        cairo_new_path(cr);
        cairo_move_to(cr, 0, h);
        for (double x = 0; x <= w; x += 4) {
            cairo_line_to(cr, x, baseY - amplitude * std::sin(x / w * 2 * M_PI + phase));
        }
        cairo_line_to(cr, w, h);
        cairo_close_path(cr);
        p.fill(color);
    };
    hill(560, 14, 0.6, Color::bytes(140, 206, 110));
    hill(590, 10, 2.4, Color::bytes(104, 186, 86));
    // The road across the foot of the screen, with its dashed middle line.
    p.roundRect(0, 630, w, 46, 0);
    p.fill(Color::bytes(110, 116, 128));
    // Dashes start at 6, 40, 74 and so on; the last, at 312, runs off the edge, so the road seems
    // to go on.
    for (double x = 6; x < w; x += 34) {
        p.roundRect(x, 651, 18, 4, 2);
    }
    p.fill(Color::bytes(255, 255, 255, 200));
    p.roundRect(0, 676, w, h - 676, 0);
    p.fill(Color::bytes(96, 176, 80));
}

void drawTitleIllustration(Painter& p)
{
    // A corner of the board with a few cars, the red one on its way out at the bottom.
    const double w = p.width();
    const double h = p.height();
    Widgets::panel(p, 0, 0, w, h, 16, Palette::boardWood(), Palette::boardWood().darker(0.2), 2);
    const double cell = 28;
    const double gap = 2;
    // Eight cells of 28 and seven gaps of 2 make 238, which leaves 21 on either side of a 280 wide
    // picture.
    const double gx = (w - (8 * cell + 7 * gap)) / 2;
    const double gy = 6;
    p.roundRect(gx - 3, gy - 3, 8 * cell + 7 * gap + 6, h - gy, 6);
    p.fill(Palette::boardFloor());
    Widgets::cells(p, gx, gy, 8, 4, cell, gap);
    auto at = [&](int c, int r) { return Point{gx + c * (cell + gap), gy + r * (cell + gap)}; };
    // A piece also covers the gaps between its cells, so two cells are 58 long and three are 88.
    const double two = 2 * cell + gap;
    const double three = 3 * cell + 2 * gap;
    Point a = at(0, 0);
    Widgets::car(p, a.x, a.y, two, cell, Color::bytes(240, 176, 40), false);
    a = at(2, 0);
    Widgets::longVehicle(p, a.x, a.y, cell, three, Palette::green(), true);
    a = at(5, 1);
    Widgets::longVehicle(p, a.x, a.y, three, cell, Palette::purple(), false);
    a = at(7, 2);
    Widgets::stone(p, a.x, a.y, cell);
    a = at(0, 2);
    Widgets::stone(p, a.x, a.y, cell);
    a = at(1, 1);
    Widgets::car(p, a.x, a.y, cell, two, Palette::sky(), true);
    a = at(4, 2);
    // The extra 6 pushes the nose out of the picture: the car starts at 66 and is 64 long, ending
    // at 130 in a height of 128.
    Widgets::car(p, a.x, a.y, cell, two + 6, Palette::playerRed(), true);
    // Speed lines above the red car.
    cairo_t* cr = p.cairo();
    // These hang on `a`, so the red car has to be the last piece placed.
    for (double dx : {8.0, 15.0, 22.0}) {
        cairo_move_to(cr, a.x + dx, a.y - 14);
        cairo_line_to(cr, a.x + dx, a.y - 4);
    }
    p.stroke(Color::bytes(255, 255, 255, 200), 2);
}

void drawLogo(Painter& p)
{
    // Each letter in its own toy colour, with a white rim and a dark outline, over a little shadow.
    const double w = p.width();
    const double h = p.height();
    const char* letters[4] = {"Z", "U", "P", "O"};
    const Color colors[4] = {Palette::playerRed(), Palette::gold(), Palette::green(), Palette::sky()};
    TextStyle rim;
    rim.size = 46;
    rim.fill = Palette::white();
    rim.outline = Color::bytes(50, 60, 80);
    rim.outlineWidth = 5;
    rim.weight = 0.1;
    // All four dark-edged backings go down first; in a single loop, a letter's backing could cover
    // the coloured letter before it.
    for (int i = 0; i < 4; ++i) {
        const double x = w / 2 + (i - 1.5) * 46;
        const double y = h / 2 + (i % 2 == 0 ? -1 : 1);
        p.text(letters[i], x + 1.5, y + 2.5, rim);
    }
    for (int i = 0; i < 4; ++i) {
        const double x = w / 2 + (i - 1.5) * 46;
        const double y = h / 2 + (i % 2 == 0 ? -1 : 1);
        // Copying the rim style keeps size and weight equal, so each letter sits squarely on its
        // backing.
        TextStyle letter = rim;
        letter.fill = colors[i];
        letter.outline = Palette::white();
        letter.outlineWidth = 3;
        p.text(letters[i], x, y, letter);
    }
}

// The coin and gift buttons: an icon and word on top, a dark pill at the bottom for the count the code writes.
void drawCounterButton(Painter& p, const Color& color, const std::string& word, bool coin)
{
    const double w = p.width();
    const double h = p.height();
    Widgets::buttonBody(p, 1, 1, w - 2, h - 2, 12, color);
    TextStyle style;
    style.size = 10;
    style.fill = Palette::white();
    style.outline = color.darker(0.35);
    style.outlineWidth = 1.2;
    style.weight = 0.07;
    style.align = TextAlign::Left;
    if (coin) {
        Widgets::coin(p, w / 2 - 16, 11, 7);
    } else {
        Widgets::iconGift(p, w / 2 - 16, 11, 15, Palette::white());
    }
    p.text(word, w / 2 - 6, 11, style);
    p.roundRect(12, 20, w - 24, 15, 7.5);
    p.fill(Color::bytes(30, 40, 60, 170));
}

} // namespace

void TitleArt::addFrames(std::vector<FrameSpec>& frames)
{
    frames.push_back({sheet, "title_back_1.png", 320, 720, drawTitleBackground});
    // At most 131 high: on a 3:4 frame the coin-and-gift buttons come up to just under it.
    frames.push_back({sheet, "title_back_2.png", 280, 128, drawTitleIllustration});
    // At most 48 high: the logo's middle is 2.5 of its heights above the illustration.
    frames.push_back({sheet, "title_title.png", 250, 48, drawLogo});

    frames.push_back({sheet, "title_btn_start.png", 200, 52,
                      [](Painter& p) { Widgets::wordButton(p, Palette::orange(), "START", 26, Widgets::iconPlay); }});
    frames.push_back({sheet, "title_btn_sound_on.png", 56, 56,
                      [](Painter& p) { Widgets::iconButton(p, Palette::sky(), "SOUND", Widgets::iconSpeaker); }});
    frames.push_back({sheet, "title_btn_sound_off.png", 56, 56,
                      [](Painter& p) { Widgets::iconButton(p, Palette::slate(), "OFF", Widgets::iconSpeakerOff); }});
    frames.push_back({sheet, "title_btn_twitter.png", 56, 56, [](Painter& p) {
                          Widgets::iconButton(p, Color::bytes(52, 170, 226), "SHARE", Widgets::iconShare);
                      }});
    frames.push_back({sheet, "title_btn_help.png", 56, 56,
                      [](Painter& p) { Widgets::iconButton(p, Palette::purple(), "HELP", Widgets::iconQuestion); }});
    frames.push_back({sheet, "title_btn_shop_2.png", 56, 56,
                      [](Painter& p) { Widgets::iconButton(p, Palette::green(), "SHOP", Widgets::iconCart); }});
    // Despite its name this is the wide coin counter; the square SHOP button is the "_2" frame
    // above.
    frames.push_back({sheet, "title_btn_shop.png", 80, 40,
                      [](Painter& p) { drawCounterButton(p, Color::bytes(236, 164, 28), "COINS", true); }});
    frames.push_back({sheet, "login_bonus_btn.png", 80, 40,
                      [](Painter& p) { drawCounterButton(p, Color::bytes(232, 96, 138), "GIFT", false); }});
    // Radius 22 leaves room for the coin's lower edge, which reaches 1.08 radii down: 24 + 23.76 =
    // 47.76 of 48.
    frames.push_back({sheet, "login_bonus_coin.png", 48, 48, [](Painter& p) { Widgets::coin(p, 24, 24, 22); }});
    frames.push_back({sheet, "title_new.png", 40, 20, [](Painter& p) {
                          // The 2 wide border is centred on this outline, so it fills the 40 x 20
                          // frame to its edges.
                          p.roundRect(1, 1, 38, 18, 9);
                          p.fillAndStroke(Palette::playerRed(), Palette::white(), 2);
                          TextStyle style;
                          style.size = 11;
                          style.fill = Palette::white();
                          style.weight = 0.08;
                          p.text("NEW", 20, 10, style);
                      }});
}
