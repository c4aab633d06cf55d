// Property lists, XML and binary: read, written, read back.

#include "fuzz/FuzzInput.h"

#include "engine/platform/PropertyList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    engine::Value root;
    std::string error;
    if (!engine::PropertyList::parse(std::string(reinterpret_cast<const char*>(data), size), root, error)) {
        if (error.empty()) fuzz::fail("a document was refused without a reason");
        return 0;
    }
    // Compared as written, not as values: a NaN read back equals nothing.
    const std::string written = engine::PropertyList::toXml(engine::ValueMap{{"root", root}});
    engine::Value again;
    if (!engine::PropertyList::parse(written, again, error)) {
        fuzz::fail("a written document does not read back (" + error + "):\n" + written);
    }
    if (engine::PropertyList::toXml(again.asValueMap()) != written) {
        fuzz::fail("a written document reads back changed:\n" + written);
    }
    return 0;
}
