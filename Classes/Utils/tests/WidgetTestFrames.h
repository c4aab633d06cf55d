#pragma once

#include "engine/base/Size.h"

#include <string>

/// Puts a plain white frame of `size` (design units) into the sprite-frame cache under `name`, standing in for a
/// frame of the game's sprite sheets.
void addWidgetTestFrame(const std::string& name, const engine::Size& size);
