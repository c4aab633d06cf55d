#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
