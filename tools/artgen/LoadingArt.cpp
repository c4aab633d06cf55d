/*
 * Queues the loading pictures for one sheet: a single word picture, then a spinner and a start
 * button for each of levels 1 to 10 in that level's colour. Each entry pairs a name and size with
 * a callback, and nothing is painted until a caller runs it.
 */
#include "LoadingArt.h"

#include "Palette.h"
#include "Widgets.h"

#include <cmath>

namespace {

const char* sheet = "loading/main_gameimage_loading.plist";

void drawSpinner(Painter& p, int level)
{
    // Ten dots fading round a ring; the overlay turns the picture, so the brightest dot seems to chase the rest.
    const Color color = Palette::level(level);
    const double c = p.width() / 2;
    p.circle(c, c, 28);
    p.fill(Color::bytes(255, 255, 255, 200));
    for (int i = 0; i < 10; ++i) {
        // Starts at twelve o'clock and, with y pointing down, steps 36 degrees clockwise.
        const double angle = -M_PI / 2 + i * 2 * M_PI / 10;
        // Dividing by 11 keeps the last dot visible: at i = 9 fade is about 0.18, giving radius
        // 3.05 and alpha 0.39, against 5.5 and 1 at i = 0.
        const double fade = 1 - i / 11.0;
        p.circle(c + 19 * std::cos(angle), c + 19 * std::sin(angle), 2.5 + 3 * fade);
        p.fill(color.withAlpha(0.25 + 0.75 * fade));
    }
}

} // namespace

void LoadingArt::addFrames(std::vector<FrameSpec>& frames)
{
    frames.push_back({sheet, "loading_loading.png", 160, 30, [](Painter& p) {
                          TextStyle style;
                          style.size = 20;
                          style.fill = Palette::brand();
                          style.outline = Palette::white();
                          style.outlineWidth = 2.5;
                          style.weight = 0.08;
                          p.text("LOADING...", 80, 15, style);
                      }});
    for (int level = 1; level <= 10; ++level) {
        const std::string n = std::to_string(level);
        frames.push_back(
            {sheet, "loading_circle_" + n + ".png", 64, 64, [level](Painter& p) { drawSpinner(p, level); }});
        frames.push_back({sheet, "loading_btn_start_" + n + ".png", 180, 56, [level](Painter& p) {
                              Widgets::wordButton(p, Palette::level(level), "START", 26, Widgets::iconPlay);
                          }});
    }
}
