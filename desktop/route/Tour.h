#pragma once

#include <string>
#include <vector>

namespace route {

class RouteWriter;

/// The whole game on a first run, with a screenshot after each step: the title, the daily gift and its popup,
/// start into the tutorial and its three drags, level select, stage select of level 1, the loading overlay, stage
/// 1-1 cleared by its hint, the result screen and its share, the next stage, the pause overlay, stage select, and
/// back through level select to the title, then `quit`. Written into `route` (of the program's default frame);
/// the screenshots go to `shotsFolder`, and their paths are answered in the order they are taken.
std::vector<std::string> writeTour(RouteWriter& route, const std::string& shotsFolder);

} // namespace route
