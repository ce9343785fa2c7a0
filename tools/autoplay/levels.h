#pragma once

#include <string>
#include <vector>

namespace hedgerow {

class Library;

namespace autoplay {

/// A level as the menus open it: its name, stored under "关卡", and the scene it is played on.
struct Level {
    std::string name;
    std::string scene;
};

/// Every level that a button of the menus opens and whose waves the content holds, story levels first.
std::vector<Level> levels_on_offer(const Library& library);

}  // namespace autoplay
}  // namespace hedgerow
