#pragma once

#include "engine/base/Ref.h"

#include <string>

namespace engine {

/// A reference-counted text, for the dictionary and array objects.
class String : public Ref {
public:
    /// An autoreleased string holding `text`.
    static String* create(const std::string& text);
    /// An autoreleased string made from a printf-style format.
    static String* createWithFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

    const std::string& getString() const { return _text; }
    const char* getCString() const { return _text.c_str(); }

private:
    explicit String(std::string text) : _text(std::move(text)) {}

    std::string _text;
};

} // namespace engine
