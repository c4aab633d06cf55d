/*
 * Draws the in-game promotion cards and their install and close buttons in Japanese and English. A
 * table in addFrames holds each card's texts, colour and icon number; drawPromotion lays them out
 * and has drawAppIcon paint the icon. The drawing functions run after addFrames has returned, so
 * whatever they refer to must still exist then.
 */
#include "HouseAdArt.h"

#include "Palette.h"
#include "Widgets.h"

namespace {

const char* sheet = "housead_image.plist";

// One card: its frame name, texts, theme colour and icon. The colour tints the header band,
// border, title and icon alike.
struct Promotion {
    const char* name;
    const char* banner;
    const char* title;
    const char* line1;
    const char* line2;
    Color color;
    // 0 draws falling blocks, 1 a number grid, and any other value a maze.
    int icon;
};

// The icon is centred on (cx, cy), and its parts scale with size, apart from the fixed outline of
// the blocks.
void drawAppIcon(Painter& p, double cx, double cy, double size, const Color& color, int icon)
{
    p.roundRect(cx - size / 2, cy - size / 2, size, size, size * 0.22);
    p.fillVertical(color.lighter(0.25), color, cy - size / 2, cy + size / 2);
    const double cell = size / 5;
    if (icon == 0) {
        // Falling blocks.
        const Color tones[4] = {Palette::gold(), Palette::playerRed(), Palette::green(), Palette::sky()};
        // Column and row of each block, in cells from the icon's top left corner.
        const int cells[7][2] = {{1, 3}, {2, 3}, {3, 3}, {2, 2}, {1, 1}, {1, 2}, {3, 2}};
        for (int i = 0; i < 7; ++i) {
            // The 0.05 centres a block of 0.9 in its column, and the -0.4 lifts the rows. For size
            // 110 a cell is 22, so {1, 3} starts 23.1 from the left and 57.2 from the top.
            p.roundRect(cx - size / 2 + cell * (cells[i][0] + 0.05) + cell * 0.0,
                        cy - size / 2 + cell * (cells[i][1] - 0.4), cell * 0.9, cell * 0.9, cell * 0.2);
            // Seven blocks share four tones, so the fifth is gold again.
            p.fillAndStroke(tones[i % 4], Palette::white(), 1.5);
        }
    } else if (icon == 1) {
        // A number grid.
        TextStyle digit;
        digit.size = cell * 0.9;
        digit.fill = Palette::white();
        digit.weight = 0.08;
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c) {
                // Tiles 1.2 cells wide at a pitch of 1.3 leave a gap of 0.1 cell.
                const double x = cx + (c - 1) * cell * 1.3;
                const double y = cy + (r - 1) * cell * 1.3;
                p.roundRect(x - cell * 0.6, y - cell * 0.6, cell * 1.2, cell * 1.2, cell * 0.2);
                p.fill(Color::bytes(255, 255, 255, 70));
                // The formula shows each digit from 1 to 9 once: the rows read 1 6 2, 4 9 5 and 7
                // 3 8.
                p.text(std::to_string((r * 3 + c * 5) % 9 + 1), x, y, digit);
            }
        }
    } else {
        // A maze.
        cairo_t* cr = p.cairo();
        const double s = size * 0.3;
        // Each move_to starts a separate wall, and one stroke paints them all. The outer walls
        // leave two openings near the left corners: for size 110, s is 33, and the left wall is
        // open from 33 to 13.2 above the centre.
        cairo_move_to(cr, cx - s, cy - s);
        cairo_line_to(cr, cx + s, cy - s);
        cairo_line_to(cr, cx + s, cy + s);
        cairo_line_to(cr, cx - s * 0.4, cy + s);
        cairo_move_to(cr, cx - s, cy - s * 0.4);
        cairo_line_to(cr, cx - s, cy + s);
        cairo_move_to(cr, cx - s * 0.4, cy - s * 0.4);
        cairo_line_to(cr, cx + s * 0.4, cy - s * 0.4);
        cairo_line_to(cr, cx + s * 0.4, cy + s * 0.4);
        cairo_move_to(cr, cx - s * 0.4, cy - s * 0.4);
        cairo_line_to(cr, cx - s * 0.4, cy + s * 0.4);
        p.stroke(Palette::white(), cell * 0.3);
        p.circle(cx, cy, cell * 0.35);
        p.fill(Palette::gold());
    }
}

void drawPromotion(Painter& p, const Promotion& ad)
{
    // The install picture is laid over the lower part (its middle one of its heights above the bottom), so the
    // texts end above it.
    const double w = p.width();
    const double h = p.height();
    Widgets::panel(p, 0, 0, w, h, 20, Palette::paper(), ad.color.darker(0.15), 4);
    // The clip holds only until restore(); without the pair it would also cut the icon and texts
    // drawn later.
    p.save();
    // Inset by 2 with radius 18, so the square-cornered band below takes on the rounding of the
    // panel's radius of 20.
    p.roundRect(2, 2, w - 4, h - 7, 18);
    cairo_clip(p.cairo());
    p.roundRect(0, 0, w, 44, 0);
    p.fillVertical(ad.color.lighter(0.15), ad.color, 0, 44);
    p.restore();
    TextStyle banner;
    banner.size = 18;
    banner.fill = Palette::white();
    banner.weight = 0.07;
    banner.maxWidth = w - 70;
    p.text(ad.banner, w / 2, 23, banner);
    // Covers y 65 to 175, between the band's end at 44 and the title centred at 200.
    drawAppIcon(p, w / 2, 120, 110, ad.color, ad.icon);
    TextStyle title;
    title.size = 24;
    title.fill = ad.color.darker(0.25);
    title.weight = 0.07;
    title.maxWidth = w - 30;
    p.text(ad.title, w / 2, 200, title);
    TextStyle line;
    line.size = 15;
    line.fill = Palette::ink();
    line.weight = 0.05;
    line.maxWidth = w - 30;
    p.text(ad.line1, w / 2, 234, line);
    p.text(ad.line2, w / 2, 256, line);
}

} // namespace

void HouseAdArt::addFrames(std::vector<FrameSpec>& frames)
{
    // Static because the drawing functions below keep references to these entries and run after
    // this function returns. A local array would leave them dangling.
    static const Promotion promotions[4] = {
        {"housead_background_1.png", "おすすめアプリ", "ブロックおとし", "そろえて消そう！", "シンプルで奥深いパズル",
         Color::bytes(232, 96, 138), 0},
        {"housead_background_2.png", "おすすめアプリ", "ナンバーパズル", "数字をうめよう！", "毎日の脳トレにぴったり",
         Color::bytes(38, 175, 84), 1},
        {"housead_background_3.png", "おすすめアプリ", "めいろチャレンジ", "ゴールをめざせ！", "ひまつぶしに最適",
         Color::bytes(230, 134, 32), 2},
        {"housead_background_en.png", "RECOMMENDED", "Block Drop", "Match and clear!", "A simple, deep puzzle",
         Color::bytes(232, 96, 138), 0},
    };
    for (const Promotion& ad : promotions) {
        // ad is itself a reference to the array element, so the capture stays valid after the loop
        // moves on.
        frames.push_back({sheet, ad.name, 280, 360, [&ad](Painter& p) { drawPromotion(p, ad); }});
    }
    // At 200 x 50 it fits within the card's width of 280, over which it is laid.
    frames.push_back({sheet, "ad_btn_install.png", 200, 50, [](Painter& p) {
                          Widgets::wordButton(p, Palette::green(), "インストール", 20, Widgets::iconPlay);
                      }});
    frames.push_back({sheet, "ad_btn_install_en.png", 200, 50,
                      [](Painter& p) { Widgets::wordButton(p, Palette::green(), "INSTALL", 20, Widgets::iconPlay); }});
    frames.push_back({sheet, "ad_btn_close.png", 72, 32,
                      [](Painter& p) { Widgets::wordButton(p, Palette::ink(), "閉じる", 13, Widgets::iconCross); }});
    frames.push_back({sheet, "ad_btn_close_en.png", 72, 32,
                      [](Painter& p) { Widgets::wordButton(p, Palette::ink(), "CLOSE", 13, Widgets::iconCross); }});
}
