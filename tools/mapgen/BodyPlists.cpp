/*
 * Builds the text of property lists that each describe one box-shaped physics body. files() walks
 * a fixed table, asks BoardGeometry for the size of each entry's picture and hands it to
 * bodyPlist(), which sets the name and the four corners into otherwise fixed XML. Nothing is kept
 * between calls and nothing is written to disk here: the caller gets pairs of file name and text.
 */
#include "BodyPlists.h"

#include "BoardGeometry.h"

#include <cstdio>

namespace {

// %g drops trailing zeros, so 40 gives "40" and 81.5 gives "81.5"; it keeps six significant
// digits, which is ample for these sizes.
std::string point(double x, double y)
{
    char text[64];
    std::snprintf(text, sizeof text, "{%g,%g}", x, y);
    return text;
}

} // namespace

std::string BodyPlists::bodyPlist(const std::string& bodyName, double width, double height)
{
    // A picture of w x h units spans w / 2 and h / 2 each side of its middle: w and h pixels at content scale 2.
    const double w = width;
    const double h = height;
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                       "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                       "<plist version=\"1.0\">\n<dict>\n"
                       "\t<key>bodies</key>\n\t<dict>\n";
    text += "\t\t<key>" + bodyName + "</key>\n\t\t<dict>\n";
    text += "\t\t\t<key>anchorpoint</key>\n\t\t\t<string>{0.5,0.5}</string>\n";
    text += "\t\t\t<key>fixtures</key>\n\t\t\t<array>\n\t\t\t\t<dict>\n";
    // With group 0 the category and mask bits decide what collides, and a mask of 65535 has all
    // sixteen bits set, so this body filters out no category. Friction is 0 here, and restitution
    // further down, so the box itself adds neither drag nor bounce to a contact.
    text += "\t\t\t\t\t<key>density</key>\n\t\t\t\t\t<real>1</real>\n"
            "\t\t\t\t\t<key>filter_categoryBits</key>\n\t\t\t\t\t<integer>1</integer>\n"
            "\t\t\t\t\t<key>filter_groupIndex</key>\n\t\t\t\t\t<integer>0</integer>\n"
            "\t\t\t\t\t<key>filter_maskBits</key>\n\t\t\t\t\t<integer>65535</integer>\n"
            "\t\t\t\t\t<key>fixture_type</key>\n\t\t\t\t\t<string>POLYGON</string>\n"
            "\t\t\t\t\t<key>friction</key>\n\t\t\t\t\t<real>0</real>\n"
            "\t\t\t\t\t<key>isSensor</key>\n\t\t\t\t\t<false/>\n";
    // The value is an array of polygons, each an array of points; a box needs just one.
    text += "\t\t\t\t\t<key>polygons</key>\n\t\t\t\t\t<array>\n\t\t\t\t\t\t<array>\n";
    // Counter-clockwise, as Box2D winds its polygons.
    for (const std::string& p : {point(-w, -h), point(w, -h), point(w, h), point(-w, h)}) {
        text += "\t\t\t\t\t\t\t<string>" + p + "</string>\n";
    }
    text += "\t\t\t\t\t\t</array>\n\t\t\t\t\t</array>\n";
    text += "\t\t\t\t\t<key>restitution</key>\n\t\t\t\t\t<real>0</real>\n";
    text += "\t\t\t\t</dict>\n\t\t\t</array>\n\t\t</dict>\n\t</dict>\n";
    text += "\t<key>metadata</key>\n\t<dict>\n\t\t<key>format</key>\n\t\t<integer>1</integer>\n"
            "\t\t<key>ptm_ratio</key>\n\t\t<real>32</real>\n\t</dict>\n</dict>\n</plist>\n";
    return text;
}

std::vector<std::pair<std::string, std::string>> BodyPlists::files()
{
    // `picture` must be a name in pieceSize()'s table, since any other gives 0 x 0 and so a box
    // without area.
    struct Entry {
        const char* file;
        const char* body;
        const char* picture;
    };
    // The lengthened car bodies append "L" to the car's name; the player's has "_L".
    static const Entry entries[] = {
        {"main_player_body.plist", "main_player", "main_player.png"},
        {"main_player_body_L.plist", "main_player_L", "main_player.png"},
        {"main_enemy_1_body.plist", "main_enemy_1", "main_enemy_1.png"},
        {"main_enemy_1_body_L.plist", "main_enemy_1L", "main_enemy_1.png"},
        {"main_enemy_2_body.plist", "main_enemy_2", "main_enemy_2.png"},
        {"main_enemy_2_body_L.plist", "main_enemy_2L", "main_enemy_2.png"},
        {"main_enemy_3_body.plist", "main_enemy_3", "main_enemy_3.png"},
        {"main_enemy_3_body_L.plist", "main_enemy_3L", "main_enemy_3.png"},
        {"main_enemy_4_body.plist", "main_enemy_4", "main_enemy_4.png"},
        {"main_enemy_4_body_L.plist", "main_enemy_4L", "main_enemy_4.png"},
        {"main_enemy_5_body.plist", "main_enemy_5", "main_enemy_5.png"},
    };
    std::vector<std::pair<std::string, std::string>> out;
    for (const Entry& e : entries) {
        const BoardGeometry::PieceSize size = BoardGeometry::pieceSize(e.picture);
        // For example, "main_enemy_3.png" is two cells across and one up, so 81.5 x 40, and its
        // corners run from {-81.5,-40} to {81.5,40}.
        out.emplace_back(e.file, bodyPlist(e.body, size.width, size.height));
    }
    return out;
}
