#include "LanguageArt.h"

#include "Palette.h"
#include "Widgets.h"

namespace {

const char* sheet = "main_language.plist";

constexpr double tutorialCardHeight = 60;

// Picture names as the language table gives them: key + ".png" or key + "_en.png"; the numbered pictures cut
// the extension and add "_<n>.png".
std::string frameName(const std::string& key, bool japanese)
{
    return key + (japanese ? ".png" : "_en.png");
}

std::string numberedName(const std::string& key, bool japanese, int n)
{
    return key + (japanese ? "" : "_en") + "_" + std::to_string(n) + ".png";
}

TextStyle body(double size = 15)
{
    TextStyle style;
    style.size = size;
    style.fill = Palette::ink();
    style.weight = 0.05;
    style.maxWidth = 236;
    return style;
}

TextStyle bodyAligned(TextAlign align, double size = 15)
{
    TextStyle style = body(size);
    style.align = align;
    style.maxWidth = 0;
    return style;
}

// A white popup card with a blue border and a ribbon carrying its title.
void drawPopupPanel(Painter& p, const std::string& title)
{
    const double w = p.width();
    const double h = p.height();
    Widgets::panel(p, 0, 0, w, h, 18, Palette::paper(), Palette::brand(), 4);
    p.save();
    p.roundRect(2, 2, w - 4, h - 7, 16);
    cairo_clip(p.cairo());
    p.roundRect(0, 0, w, 30, 0);
    p.fillVertical(Palette::brand().lighter(0.15), Palette::brand(), 0, 30);
    p.restore();
    TextStyle style;
    style.size = 16;
    style.fill = Palette::white();
    style.weight = 0.07;
    style.maxWidth = w - 40;
    p.text(title, w / 2, 16, style);
}

void drawUseHint(Painter& p, bool japanese)
{
    // The price goes at (0.59 w, 0.76 h) in Japanese, (0.69 w, 0.76 h) in English, y counted from the bottom.
    const double w = p.width();
    const double h = p.height();
    const double priceY = h * 0.24;
    drawPopupPanel(p, japanese ? "ヒントを使う" : "USE A HINT");
    if (japanese) {
        const double right = w * 0.59 - 18;
        TextStyle before = bodyAligned(TextAlign::Right);
        p.text("コイン", right, priceY, before);
        Widgets::coin(p, right - p.textWidth("コイン", before) - 11, priceY, 8);
        p.text("を使って", w * 0.59 + 17, priceY, bodyAligned(TextAlign::Left));
        p.text("ヒントを見ますか？", w / 2, 84, body());
    } else {
        p.text("Hint price:", w * 0.69 - 12, priceY, bodyAligned(TextAlign::Right));
        Widgets::coin(p, w * 0.69 + 20, priceY, 8);
        p.text("See the solved board?", w / 2, 84, body());
    }
}

void drawHintFrame(Painter& p, bool japanese)
{
    // A plain rectangle: the game puts a white backing of the same size behind it and the board frame over its
    // middle; the close button stands in the band below the board.
    const double w = p.width();
    const double h = p.height();
    p.roundRect(0, 0, w, h, 0);
    p.fill(Palette::paper());
    p.roundRect(0, 0, w, 52, 0);
    p.fillVertical(Palette::brand().lighter(0.15), Palette::brand(), 0, 52);
    p.roundRect(2.5, 2.5, w - 5, h - 5, 3);
    p.stroke(Palette::brand(), 5);
    Widgets::iconBulb(p, 40, 26, 30, Palette::gold());
    TextStyle style;
    style.size = 21;
    style.fill = Palette::white();
    style.weight = 0.07;
    style.maxWidth = w - 110;
    p.text(japanese ? "ヒント：完成図" : "HINT: SOLVED BOARD", w / 2 + 10, 27, style);
}

void drawDailyBonus(Painter& p, bool japanese)
{
    // The coin and today's amount sit on the frame's middle line; the next amount at (0.49 w, 0.36 h) in
    // Japanese and (0.52 w, 0.36 h + 1.5) in English.
    const double w = p.width();
    const double h = p.height();
    drawPopupPanel(p, japanese ? "ログインボーナス" : "DAILY BONUS");
    p.text(japanese ? "今日のボーナス" : "Today's bonus", w / 2, 56, body(16));
    const double nextY = h * 0.64;
    if (japanese) {
        p.text("次回は", w * 0.49 - 12, nextY, bodyAligned(TextAlign::Right, 14));
        p.text("個もらえるよ！", w * 0.49 + 12, nextY, bodyAligned(TextAlign::Left, 14));
    } else {
        p.text("Next time:", w * 0.52 - 12, nextY - 1.5, bodyAligned(TextAlign::Right, 14));
        p.text("coins", w * 0.52 + 14, nextY - 1.5, bodyAligned(TextAlign::Left, 14));
    }
}

void drawLockedLevel(Painter& p, bool japanese)
{
    // The level number goes at (0.7 w, 0.695 h) in Japanese and (0.45 w, 0.56 h - 1) in English.
    const double w = p.width();
    const double h = p.height();
    drawPopupPanel(p, japanese ? "ロック中" : "LOCKED");
    if (japanese) {
        const double y = h * 0.305;
        p.text("まずはレベル", w * 0.7 - 12, y, bodyAligned(TextAlign::Right));
        p.text("の", w * 0.7 + 12, y, bodyAligned(TextAlign::Left));
        p.text("ステージを15個クリアすると", w / 2, 88, body());
        p.text("このレベルであそべるよ！", w / 2, 114, body());
    } else {
        const double y = h * 0.44 + 1;
        p.text("Clear 15 stages", w / 2, 62, body());
        p.text("of Level", w * 0.45 - 10, y, bodyAligned(TextAlign::Right));
        p.text("to unlock", w * 0.45 + 12, y, bodyAligned(TextAlign::Left));
        p.text("this level.", w / 2, 116, body());
    }
}

void drawWatchVideo(Painter& p, bool japanese)
{
    const double w = p.width();
    drawPopupPanel(p, japanese ? "動画を見る" : "WATCH A VIDEO");
    Widgets::iconVideo(p, w / 2, 60, 34, Palette::brand());
    p.text(japanese ? "動画を見てヒントコインを" : "Watch a short video", w / 2, 94, body());
    p.text(japanese ? "もらおう！" : "to get hint coins!", w / 2, 117, body());
}

void drawCoinsInform(Painter& p, bool japanese)
{
    // The coin total: right edge at (0.41 w, 0.625 h) in Japanese, centred at (0.7 w, 0.625 h + 2) in English;
    // either field holds three digits.
    const double w = p.width();
    const double h = p.height();
    drawPopupPanel(p, japanese ? "コインゲット！" : "COIN GET!");
    if (japanese) {
        const double y = h * 0.375;
        Widgets::coin(p, w * 0.41 - 46, y, 10);
        p.text("個になったよ！", w * 0.41 + 5, y, bodyAligned(TextAlign::Left));
        p.text("ヒントに使えるよ！", w / 2, 97, body());
    } else {
        const double y = h * 0.375 - 2;
        p.text("You now have", w * 0.7 - 20, y, bodyAligned(TextAlign::Right));
        p.text("coins", w * 0.7 + 20, y, bodyAligned(TextAlign::Left));
        p.text("Use them for hints!", w / 2, 97, body());
    }
}

void drawShopItemCard(Painter& p, bool japanese)
{
    // Only its height is used, for the rows of the shop list; it is drawn as a real item all the same.
    const double w = p.width();
    const double h = p.height();
    Widgets::panel(p, 1, 1, w - 2, h - 2, 14, Palette::white(), Palette::gold().darker(0.2), 2.5);
    Widgets::coin(p, 34, h / 2 - 1, 15);
    TextStyle style = bodyAligned(TextAlign::Left, 18);
    p.text(japanese ? "ヒントコイン" : "Hint coins", 60, h / 2 - 1, style);
}

void drawShopVideoButton(Painter& p, bool japanese)
{
    Widgets::wordButton(p, Palette::green(), japanese ? "動画を見てコインをもらう" : "Watch a video for coins", 17,
                        Widgets::iconVideo);
}

void drawTutorialText(Painter& p, bool japanese, int step)
{
    static const char* const japaneseTexts[6] = {
        "赤い車があなたの車だよ",       "石のブロックは動かせないよ", "たての車を上にスライドしよう",
        "よこの車を左にスライドしよう", "赤い車を下から出そう！",     "クリア！その調子でがんばろう！",
    };
    static const char* const englishTexts[6] = {
        "The red car is your car.",
        "Stone blocks never move.",
        "Slide the vertical car up.",
        "Slide the horizontal car left.",
        "Drive the red car out at the bottom!",
        "Clear! Well done!",
    };
    // The card fills the top of the picture only: the tutorial centres the picture one picture height above
    // the board, and the pointer over the player's car bobs up into the clear lower part.
    const double w = p.width();
    const double h = tutorialCardHeight;
    Widgets::panel(p, 1, 1, w - 2, h - 2, 14, Palette::paper(), Palette::brand(), 3);
    p.circle(24, h / 2 - 1, 13);
    p.fill(Palette::brand());
    TextStyle number;
    number.size = 16;
    number.fill = Palette::white();
    number.weight = 0.08;
    p.text(std::to_string(step), 24, h / 2, number);
    TextStyle style = body(16);
    style.maxWidth = w - 60;
    p.text(japanese ? japaneseTexts[step - 1] : englishTexts[step - 1], (w + 40) / 2, h / 2 - 1, style);
}

} // namespace

void LanguageArt::addFrames(std::vector<FrameSpec>& frames)
{
    for (bool japanese : {true, false}) {
        frames.push_back({sheet, frameName("popup_use_hint", japanese), 260, 200,
                          [japanese](Painter& p) { drawUseHint(p, japanese); }});
        // As tall as the board frame plus a band on each side deep enough for the close button.
        frames.push_back({sheet, frameName("hint_frame", japanese), 316, 446,
                          [japanese](Painter& p) { drawHintFrame(p, japanese); }});
        frames.push_back({sheet, frameName("logic_bonus", japanese), 260, 230,
                          [japanese](Painter& p) { drawDailyBonus(p, japanese); }});
        frames.push_back({sheet, frameName("popup_select_level", japanese), 260, 200,
                          [japanese](Painter& p) { drawLockedLevel(p, japanese); }});
        frames.push_back({sheet, frameName("popup_watch_video", japanese), 260, 200,
                          [japanese](Painter& p) { drawWatchVideo(p, japanese); }});
        frames.push_back({sheet, frameName("popup_coins_inform", japanese), 260, 180,
                          [japanese](Painter& p) { drawCoinsInform(p, japanese); }});
        frames.push_back({sheet, numberedName("btn_items", japanese, 1), 280, 64,
                          [japanese](Painter& p) { drawShopItemCard(p, japanese); }});
        frames.push_back({sheet, numberedName("btn_items", japanese, 2), 280, 64,
                          [japanese](Painter& p) { drawShopVideoButton(p, japanese); }});
        for (int step = 1; step <= 6; ++step) {
            frames.push_back({sheet, numberedName("tutorial_text", japanese, step), 300, 104,
                              [japanese, step](Painter& p) { drawTutorialText(p, japanese, step); }});
        }
    }
}
