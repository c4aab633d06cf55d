/*
 * Gives empty defaults; GameScene, for one, leaves playTouched at its default.
 */
#include "Scene/PauseDelegate.h"

void PauseDelegate::restartTouched() {}

void PauseDelegate::titleTouched() {}

void PauseDelegate::moreAppsTouched() {}

void PauseDelegate::playTouched() {}
