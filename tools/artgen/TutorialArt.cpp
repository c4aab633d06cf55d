#include "TutorialArt.h"

#include "Palette.h"
#include "Widgets.h"

namespace {

const char* sheet = "tutorial_image.plist";

// The tutorial places its four pieces (at 0.9 scale: 36 a cell) by offsets from the board's top edge and
// middle: the player's car under the top edge in the middle, the horizontal car and the stone in the row below
// it, the vertical car left of the player, lower down, all within about 170 of the top edge. The board stands
// with its middle at 0.4 of its height, so its lowest tenth is off the screen.
constexpr double boardWidth = 240;
constexpr double boardHeight = 300;

void drawMiniBoard(Painter& p)
{
    const double w = p.width();
    const double h = p.height();
    const Color rail = Palette::boardWood();
    p.roundRect(0, 0, w, h, 14);
    p.fillVertical(rail.lighter(0.15), rail.darker(0.1), 0, h);
    p.roundRect(6, 4, w - 12, h, 8);
    p.fill(Palette::boardFloor());
    // A dotted floor rather than cells: the tutorial's pieces stand by offsets, not on a grid.
    for (double y = 22; y < 220; y += 20) {
        for (double x = 20; x < w - 10; x += 20) {
            p.circle(x, y, 1.4);
        }
    }
    p.fill(Palette::boardCell().darker(0.1));
    // The exit below the middle column, where the player's car leaves.
    Widgets::iconChevron(p, w / 2, 232, 18, Direction::Down, Palette::boardCell().darker(0.3));
    Widgets::iconChevron(p, w / 2, 248, 18, Direction::Down, Palette::boardCell().darker(0.18));
}

void drawPointer(Painter& p)
{
    // Points down at the piece under it; the tutorial flips it to point up from below.
    const double w = p.width();
    const double h = p.height();
    Widgets::arrow(p, w / 2, h / 2, h - 6, w - 8, Direction::Down, Palette::gold(), Color::bytes(120, 70, 10));
}

void drawDirectionArrow(Painter& p)
{
    // Both ways, so it reads the same when the tutorial turns it a quarter for the horizontal car.
    const double w = p.width();
    const double h = p.height();
    const double head = w * 0.8;
    const double cx = w / 2;
    p.polygon({{cx, 2},
               {cx + head / 2, 2 + head * 0.7},
               {cx + w * 0.18, 2 + head * 0.7},
               {cx + w * 0.18, h - 2 - head * 0.7},
               {cx + head / 2, h - 2 - head * 0.7},
               {cx, h - 2},
               {cx - head / 2, h - 2 - head * 0.7},
               {cx - w * 0.18, h - 2 - head * 0.7},
               {cx - w * 0.18, 2 + head * 0.7},
               {cx - head / 2, 2 + head * 0.7}});
    p.fillAndStroke(Palette::white(), Palette::brand(), 2.5);
}

} // namespace

void TutorialArt::addFrames(std::vector<FrameSpec>& frames)
{
    frames.push_back({sheet, "tutorial_title.png", 320, 90, [](Painter& p) {
                          Widgets::header(p, Palette::orange());
                          TextStyle style;
                          style.size = 26;
                          style.fill = Palette::white();
                          style.outline = Palette::orange().darker(0.35);
                          style.outlineWidth = 2.3;
                          style.weight = 0.07;
                          style.maxWidth = 170;
                          p.text("HOW TO PLAY", 160, 38, style);
                          TextStyle sub = style;
                          sub.size = 12;
                          sub.outlineWidth = 0;
                          p.text("あそびかた", 160, 65, sub);
                      }});
    frames.push_back({sheet, "tutorial_back_frame.png", boardWidth, boardHeight, drawMiniBoard});
    frames.push_back({sheet, "tutorial_arrow_1.png", 34, 40, drawPointer});
    frames.push_back({sheet, "tutorial_arrow_2.png", 28, 64, drawDirectionArrow});
}
