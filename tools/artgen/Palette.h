#pragma once

#include "Color.h"

/// The colours every picture shares, so that the screens look like one game.
class Palette {
public:
    /// The colour of a level (1 to 10), the same table the game colours its stage label with.
    static Color level(int level)
    {
        static const uint8_t table[10][3] = {
            {20, 120, 172}, {88, 197, 199}, {38, 175, 84}, {136, 194, 50},  {230, 183, 32},
            {230, 134, 32}, {158, 92, 22},  {219, 69, 18}, {219, 103, 159}, {121, 68, 156},
        };
        if (level < 1 || level > 10) {
            return Color::bytes(0, 0, 0);
        }
        const uint8_t* c = table[level - 1];
        return Color::bytes(c[0], c[1], c[2]);
    }

    // The game's own text blue, also the colour of the numbers the code writes over popups.
    static Color brand() { return Color::bytes(20, 120, 172); }
    static Color ink() { return Color::bytes(66, 72, 84); }
    static Color white() { return Color::bytes(255, 255, 255); }
    static Color paper() { return Color::bytes(255, 252, 244); }
    static Color shadow() { return Color::bytes(0, 0, 0, 60); }
    static Color playerRed() { return Color::bytes(232, 72, 60); }
    static Color stone() { return Color::bytes(138, 143, 152); }
    static Color gold() { return Color::bytes(250, 196, 40); }
    static Color green() { return Color::bytes(66, 182, 96); }
    static Color orange() { return Color::bytes(243, 146, 52); }
    static Color sky() { return Color::bytes(62, 160, 216); }
    static Color purple() { return Color::bytes(142, 98, 199); }
    static Color slate() { return Color::bytes(110, 126, 150); }
    static Color boardWood() { return Color::bytes(62, 88, 120); }
    static Color boardFloor() { return Color::bytes(236, 228, 210); }
    static Color boardCell() { return Color::bytes(222, 211, 188); }
};
