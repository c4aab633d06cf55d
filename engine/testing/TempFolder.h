#pragma once

#include <string>

namespace engine {
namespace testing {

/// A fresh folder under the system's temporary folder, removed with everything in it when the object goes.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    /// The folder's path, ending with a separator.
    const std::string& path() const { return _path; }
    /// Writes `contents` to the file `name` in the folder and answers its full path.
    std::string writeFile(const std::string& name, const std::string& contents) const;

private:
    std::string _path;
};

} // namespace testing
} // namespace engine
