#pragma once

// Published 6 x 6 puzzles turned into 7 x 7 bottom-exit boards, drawn for `boardFromPicture`. Breadth-first
// search over one-cell steps needs 80 and 100 steps (81 and 101 boards), found by an independent search; both
// have more than nine cars, so their ids take two digits.
inline constexpr const char* kPublished80Steps = "BBBH.LxCC.H.LxDFFHJJxD.AIIMxEEA.KMx.GGGK.xxx.xxxx";
inline constexpr const char* kPublished100Steps = "IIJJFGxBoAoFGxBoAKKHxxLLEoHxoDoEoHxoDoMMMxxx.xxxx";
