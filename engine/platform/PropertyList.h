#pragma once

#include "engine/base/Value.h"

#include <string>

namespace engine {

/// Property lists as engine values, read and written with libplist.
///
/// Reading takes XML and binary documents holding dictionaries, arrays, strings, integers, reals and booleans.
/// Integers become int values, or unsigned ones above the int range, or doubles beyond 32 bits; reals become
/// doubles. libplist itself is lenient (it drops a dictionary key that has no value and reads "abc" as the integer
/// 0), so an XML document is first checked element by element and any fault makes the whole document fail.
class PropertyList {
public:
    /// Parses `data` into `root`. Returns false, with `error` saying what is wrong and where, when `data` is not a
    /// well-formed property list of the kinds above.
    static bool parse(const std::string& data, Value& root, std::string& error);

    /// `root` as an XML property list with its keys sorted. Null values are written as empty strings (property
    /// lists have no null) and int-keyed maps as dictionaries with decimal keys.
    static std::string toXml(const ValueMap& root);

    /// "a dictionary", "an array", ...: the kind of `value` as a property list names it, for messages.
    static const char* describeKind(const Value& value);
};

} // namespace engine
