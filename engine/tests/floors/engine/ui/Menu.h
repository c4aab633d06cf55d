#pragma once

#include "engine/scene/Node.h"
#include "engine/sound/Player.h"
#include "Scene/GameScene.h"
