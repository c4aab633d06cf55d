#include "App/LanguageManager.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

#include <rapidjson/error/en.h>

namespace {

LanguageManager* s_instance = nullptr;

constexpr std::size_t kParseStackCapacity = 1024;
constexpr const char* kTableFile = "language_code.json";
/// The table is one flat object; anything nested deeper is refused before it is parsed.
constexpr int kMaxNesting = 64;

/// Whether arrays and objects in `text` nest deeper than `limit`, counted outside strings.
bool nestsDeeperThan(const std::string& text, int limit)
{
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

// The table's patterns come from a file, so they are never used as a printf format: the first "%s" takes the
// suffix and "%%" stands for "%", which is all that the patterns hold; any other "%" is kept as it is.
std::string insertSuffix(const std::string& pattern, const std::string& suffix)
{
    std::string result;
    bool inserted = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        if (pattern[i] == '%' && next == '%') {
            result += '%';
            ++i;
        } else if (pattern[i] == '%' && next == 's' && !inserted) {
            result += suffix;
            inserted = true;
            ++i;
        } else {
            result += pattern[i];
        }
    }
    return result;
}

} // namespace

LanguageManager* LanguageManager::getInstance()
{
    if (!s_instance) s_instance = new LanguageManager();
    return s_instance;
}

void LanguageManager::destroyInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

std::string LanguageManager::getString(std::string key)
{
    return getInstance()->getStringForKey(key);
}

LanguageManager::LanguageManager()
    : _document(nullptr, kParseStackCapacity), _currentLanguage(engine::Device::getCurrentLanguage())
{
    std::string text = engine::FileUtils::getInstance()->getStringFromFile(kTableFile);
    if (nestsDeeperThan(text, kMaxNesting)) {
        engine::log("Language file parsing error!");
        engine::log("LanguageManager: %s: arrays and objects nested deeper than %d", kTableFile, kMaxNesting);
        return;
    }
    // Iterative parsing: a recursive parser runs out of stack on deep nesting.
    _document.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
    if (_document.HasParseError()) {
        engine::log("Language file parsing error!");
        engine::log("LanguageManager: %s: %s (byte %zu)", kTableFile, rapidjson::GetParseError_En(_document.GetParseError()),
                    _document.GetErrorOffset());
    }
}

engine::LanguageType LanguageManager::getCurrentLanguage() const
{
    return _currentLanguage;
}

void LanguageManager::setCurrentLanguage(engine::LanguageType language)
{
    _currentLanguage = language;
}

std::string LanguageManager::getStringForKey(std::string key)
{
    if (!_document.IsObject()) return "";
    auto member = _document.FindMember(key.c_str());
    if (member == _document.MemberEnd() || !member->value.IsString()) return "";
    return std::string(member->value.GetString(), member->value.GetStringLength());
}

std::string LanguageManager::getStaticSuffixByLanguage()
{
    return _currentLanguage == engine::LanguageType::Japanese ? ".png" : "_en.png";
}

std::string LanguageManager::getStringThenFormat(std::string key)
{
    return insertSuffix(getStringForKey(key), getStaticSuffixByLanguage());
}
