/*
 * Registers the help overlay's frames and draws its page of three illustrated rules. Each frame
 * carries a function that runs later, when the caller renders it into a surface. The page takes
 * its outer size from the painter, but its rows sit at fixed positions, so a change of height
 * means moving them by hand.
 */
#include "HelpArt.h"

#include "Palette.h"
#include "Widgets.h"

namespace {

const char* sheet = "help_gameimage.plist";

void drawHelpPage(Painter& p)
{
    const double w = p.width();
    const double h = p.height();
    Widgets::panel(p, 0, 0, w, h, 20, Palette::paper(), Palette::brand(), 4);
    TextStyle title;
    title.size = 22;
    title.fill = Palette::brand();
    title.weight = 0.07;
    title.maxWidth = w - 40;
    p.text("あそびかた  HOW TO PLAY", w / 2, 30, title);

    TextStyle jp;
    jp.size = 14;
    jp.fill = Palette::ink();
    jp.weight = 0.05;
    // Texts start at x 80, so a width of 280 - 110 = 170 ends them at 250, inside the panel's
    // right edge.
    jp.maxWidth = w - 110;
    jp.align = TextAlign::Left;
    // Copied after the alignment and width are set, so both languages share the same left edge and
    // limit.
    TextStyle en = jp;
    en.size = 11;
    en.fill = Palette::ink().lighter(0.3);

    // Three rules, each with its piece beside it.
    Widgets::car(p, 22, 62, 36, 73, Palette::sky(), true);
    p.text("車はたて・よこに\nスライドできるよ", 80, 88, jp);
    p.text("Cars slide along their length.", 80, 124, en);

    Widgets::stone(p, 22, 170, 36);
    p.text("石のブロックは\n動かせないよ", 80, 180, jp);
    p.text("Stone blocks never move.", 80, 214, en);

    Widgets::car(p, 22, 252, 36, 73, Palette::playerRed(), true);
    // Centred under the red car (22 + 36 / 2 = 40) and below its end at 252 + 73 = 325, pointing
    // the way it leaves.
    Widgets::arrow(p, 40, 345, 26, 14, Direction::Down, Palette::gold(), Palette::gold().darker(0.4));
    p.text("赤い車を下から\n出せばクリア！", 80, 284, jp);
    p.text("Drive the red car out\nat the bottom to clear.", 80, 330, en);
}

} // namespace

void HelpArt::addFrames(std::vector<FrameSpec>& frames)
{
    // Stretched by the window size over 320 x 480, so it is drawn at that size.
    frames.push_back({sheet, "help_back.png", 320, 480, [](Painter& p) {
                          p.roundRect(0, 0, p.width(), p.height(), 0);
                          // An alpha of 200 out of 255 lets the game show dimly through the
                          // backdrop.
                          p.fill(Color::bytes(20, 40, 70, 200));
                      }});
    frames.push_back({sheet, "help_help.png", 280, 380, drawHelpPage});
    frames.push_back({sheet, "help_btn_left.png", 40, 40, [](Painter& p) {
                          // A 38 square with radius 19 is a circle, with one unit of margin inside
                          // the 40 x 40 frame.
                          Widgets::buttonBody(p, 1, 1, 38, 38, 19, Palette::white());
                          // Set 1.5 left of the middle at 20; the right arrow mirrors this at
                          // 21.5.
                          Widgets::iconChevron(p, 18.5, 18, 22, Direction::Left, Palette::brand());
                      }});
    frames.push_back({sheet, "help_btn_right.png", 40, 40, [](Painter& p) {
                          Widgets::buttonBody(p, 1, 1, 38, 38, 19, Palette::white());
                          Widgets::iconChevron(p, 21.5, 18, 22, Direction::Right, Palette::brand());
                      }});
    frames.push_back({sheet, "help_point.png", 12, 12, [](Painter& p) {
                          p.circle(6, 6, 5);
                          // The outline reaches 5 + 1.5 / 2 = 5.75 from the centre, so the frame's
                          // half width of 6 does not cut it.
                          p.fillAndStroke(Palette::white(), Palette::brand(), 1.5);
                      }});
}
