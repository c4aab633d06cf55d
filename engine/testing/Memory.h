#pragma once

namespace engine {
namespace testing {

/// The memory this process holds, in kilobytes, for tests and benchmarks that watch it grow: the resident set
/// size; under AddressSanitizer, which keeps freed memory aside for a while (its quarantine), the bytes allocated
/// and not yet freed. 0 when it cannot be read.
long memoryInUseKilobytes();

} // namespace testing
} // namespace engine
