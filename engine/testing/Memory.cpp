/*
 * Measures the process's memory, from the sanitizer's allocation count when built with
 * AddressSanitizer and otherwise from Linux's process status file.
 */
#include "engine/testing/Memory.h"

#include <cstddef>
#include <fstream>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
// From the sanitizer runtime (GCC installs no header for it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace engine {
namespace testing {

long memoryInUseKilobytes()
{
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
#else
    std::ifstream status("/proc/self/status");
    std::string field;
    while (status >> field) {
        // The line reads like "VmRSS: 5120 kB", so the number after the key is already in
        // kilobytes.
        if (field == "VmRSS:") {
            long kilobytes = 0;
            status >> kilobytes;
            return kilobytes;
        }
        status.ignore(1 << 16, '\n');
    }
    return 0;
#endif
}

} // namespace testing
} // namespace engine
