/*
 * Parses "{x,y}" with a cursor that each helper moves forward on success, stopping at the first
 * part that doesn't fit.
 */
#include "engine/base/PointFromString.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace engine {

namespace {

void skipBlanks(const char*& p)
{
    while (std::isspace(static_cast<unsigned char>(*p))) ++p;
}

bool expect(const char*& p, char c)
{
    skipBlanks(p);
    if (*p != c) return false;
    ++p;
    return true;
}

bool readNumber(const char*& p, float& out)
{
    skipBlanks(p);
    char* end = nullptr;
    out = std::strtof(p, &end);
    // No digits leaves `end` at the start; strtof also accepts "inf" and "nan", which are refused
    // here.
    if (end == p || !std::isfinite(out)) return false;
    p = end;
    return true;
}

} // namespace

Vec2 pointFromString(const std::string& text)
{
    const char* p = text.c_str();
    Vec2 point;
    bool ok = expect(p, '{') && readNumber(p, point.x) && expect(p, ',') && readNumber(p, point.y) && expect(p, '}');
    if (ok) skipBlanks(p);
    // Text after the closing brace, as in "{1,2}x", voids the whole point, and so does a failure
    // after x was read.
    if (!ok || *p != '\0') return Vec2::ZERO;
    return point;
}

} // namespace engine
