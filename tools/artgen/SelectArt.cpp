#include "SelectArt.h"

#include "Palette.h"
#include "Widgets.h"

namespace {

const char* sheet = "main_gameimage2.plist";

// Headers are 90 high: the back and shop buttons (40 high) stand 0.6 of their height above the header's middle
// on stage select and in the shop, which keeps them just inside the top edge.
constexpr double headerWidth = 320;
constexpr double headerHeight = 90;

TextStyle headerText(const Color& color, double size)
{
    TextStyle style;
    style.size = size;
    style.fill = Palette::white();
    style.outline = color.darker(0.35);
    style.outlineWidth = size * 0.09;
    style.weight = 0.07;
    // Between the back and shop buttons.
    style.maxWidth = 170;
    return style;
}

void drawLevelButton(Painter& p, int level)
{
    const Color color = Palette::level(level);
    const double w = p.width();
    const double h = p.height();
    Widgets::buttonBody(p, 1, 1, w - 2, h - 2, 17, color);
    const double mid = (h - 6) / 2 + 1;
    p.circle(30, mid, 18);
    p.fill(Palette::white());
    TextStyle number;
    number.size = 21;
    number.fill = color.darker(0.1);
    number.weight = 0.08;
    p.text(std::to_string(level), 30, mid + 1, number);
    p.text("LEVEL " + std::to_string(level), 122, mid, headerText(color, 22));
    // Difficulty in stars: one per two levels.
    for (int i = 0; i < 5; ++i) {
        const bool earned = i < (level + 1) / 2;
        Widgets::star(p, 196 + i * 13, mid, 6, earned ? Palette::gold() : Color::bytes(255, 255, 255, 90),
                      earned ? color.darker(0.35) : Color::bytes(255, 255, 255, 0));
    }
}

void drawLevelLock(Painter& p)
{
    // Centred on the level button and of its size: a shade over it, the lock where the stars are.
    const double w = p.width();
    const double h = p.height();
    p.roundRect(1, 1, w - 2, h - 3, 17);
    p.fill(Color::bytes(30, 36, 48, 130));
    Widgets::padlock(p, 222, (h - 6) / 2 + 2, 34, Palette::gold());
}

void drawStageTitle(Painter& p, int level)
{
    const Color color = Palette::level(level);
    Widgets::header(p, color);
    p.text("LEVEL " + std::to_string(level), headerWidth / 2, 38, headerText(color, 30));
    TextStyle sub = headerText(color, 11);
    sub.outlineWidth = 0;
    sub.fill = Color::bytes(255, 255, 255, 220);
    p.text("STAGE SELECT", headerWidth / 2, 65, sub);
}

void drawStageButton(Painter& p, int level)
{
    // The code writes the stage number near the top; the lower part carries a little road mark.
    const Color color = Palette::level(level);
    const double w = p.width();
    const double h = p.height();
    Widgets::buttonBody(p, 1, 1, w - 2, h - 2, 12, color);
    p.roundRect(w / 2 - 11, h - 14, 8, 3, 1.5);
    p.roundRect(w / 2 + 3, h - 14, 8, 3, 1.5);
    p.fill(Color::bytes(255, 255, 255, 150));
}

void drawStageLock(Painter& p)
{
    const double w = p.width();
    const double h = p.height();
    Widgets::buttonBody(p, 1, 1, w - 2, h - 2, 12, Color::bytes(168, 176, 190));
    Widgets::padlock(p, w / 2, h / 2 - 2, 26, Palette::white());
}

void drawStageClear(Painter& p, int level)
{
    // Laid over the button, below the number: a gold star on a white badge ringed in the level's colour.
    const double w = p.width();
    p.circle(w / 2, 39, 10.5);
    p.fillAndStroke(Palette::white(), Palette::level(level).darker(0.15), 2);
    Widgets::star(p, w / 2, 39.5, 8, Palette::gold(), Palette::gold().darker(0.35));
}

void drawPageDot(Painter& p, bool on)
{
    const double c = p.width() / 2;
    if (on) {
        p.circle(c, c, 6);
        p.fillAndStroke(Palette::brand(), Palette::white(), 2);
    } else {
        p.circle(c, c, 5);
        p.fillAndStroke(Color::bytes(255, 255, 255, 200), Palette::brand().withAlpha(0.5), 1.5);
    }
}

void drawPageArrow(Painter& p, Direction direction)
{
    const double w = p.width();
    const double h = p.height();
    Widgets::buttonBody(p, 1, 1, w - 2, h - 2, (w - 2) / 2, Palette::white());
    Widgets::iconChevron(p, w / 2 + (direction == Direction::Left ? -1.5 : 1.5), (h - 5) / 2 + 1, 22, direction,
                         Palette::brand());
}

void drawShopTitle(Painter& p)
{
    const Color color = Palette::green();
    Widgets::header(p, color);
    p.text("SHOP", headerWidth / 2, 24, headerText(color, 24));
    // The coin icon and the total are placed over this pill by the shop.
    p.roundRect(122, 50, 84, 24, 12);
    p.fillAndStroke(Palette::white(), color.darker(0.25), 2);
}

// A white header button (back, shop) in the brand blue, readable on every level's header colour.
void drawHeaderButton(Painter& p, const std::string& word, Icon icon)
{
    Widgets::iconButton(p, Palette::white(), word, icon, Palette::brand());
}

} // namespace

void SelectArt::addFrames(std::vector<FrameSpec>& frames)
{
    frames.push_back({sheet, "main_select_lv_title.png", headerWidth, headerHeight, [](Painter& p) {
                          Widgets::header(p, Palette::brand());
                          p.text("LEVEL SELECT", headerWidth / 2, 42, headerText(Palette::brand(), 24));
                      }});
    frames.push_back({sheet, "shop_title.png", headerWidth, headerHeight, drawShopTitle});
    frames.push_back({sheet, "main_select_btn_back.png", 56, 40,
                      [](Painter& p) { drawHeaderButton(p, "BACK", Widgets::iconBack); }});
    frames.push_back({sheet, "main_select_btn_shop.png", 56, 40,
                      [](Painter& p) { drawHeaderButton(p, "SHOP", Widgets::iconCart); }});

    frames.push_back({sheet, "main_select_lv_lock.png", 260, 60, drawLevelLock});
    frames.push_back({sheet, "main_select_stage_lock.png", 52, 52, drawStageLock});
    frames.push_back({sheet, "main_select_stage_coin.png", 22, 22, [](Painter& p) { Widgets::coin(p, 11, 11, 10); }});
    frames.push_back({sheet, "main_select_page_off.png", 14, 14, [](Painter& p) { drawPageDot(p, false); }});
    frames.push_back({sheet, "main_select_page_on.png", 14, 14, [](Painter& p) { drawPageDot(p, true); }});
    // The names are the other way round from where they sit: "right" goes back and stands on the left.
    frames.push_back(
        {sheet, "main_select_btn_right.png", 40, 40, [](Painter& p) { drawPageArrow(p, Direction::Left); }});
    frames.push_back(
        {sheet, "main_select_btn_left.png", 40, 40, [](Painter& p) { drawPageArrow(p, Direction::Right); }});

    for (int level = 1; level <= 10; ++level) {
        const std::string n = std::to_string(level);
        frames.push_back(
            {sheet, "main_select_lv_" + n + ".png", 260, 60, [level](Painter& p) { drawLevelButton(p, level); }});
        frames.push_back({sheet, "main_select_stage_title_" + n + ".png", headerWidth, headerHeight,
                          [level](Painter& p) { drawStageTitle(p, level); }});
        // 52 wide: five columns with gaps of 10 fit the 320-wide screen.
        frames.push_back(
            {sheet, "main_select_stage_" + n + ".png", 52, 52, [level](Painter& p) { drawStageButton(p, level); }});
        frames.push_back({sheet, "main_select_stage_clear_" + n + ".png", 52, 52,
                          [level](Painter& p) { drawStageClear(p, level); }});
    }
}
