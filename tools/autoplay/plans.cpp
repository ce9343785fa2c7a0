#include "autoplay/plans.h"

#include <algorithm>
#include <map>

namespace hedgerow::autoplay {
namespace {

struct Use {
    std::string_view label;
    Role role;
};

constexpr Use uses[] = {
    {"向日葵", Role::producer},  {"双子向日葵", Role::producer},
    {"阳光菇", Role::producer},  {"豌豆射手", Role::shooter},
    {"双重豌豆", Role::shooter}, {"寒冰豌豆", Role::shooter},
    {"裂荚豌豆", Role::shooter}, {"小喷菇", Role::shooter},
    {"大喷菇", Role::shooter},   {"胆小菇", Role::shooter},
    {"坚果墙", Role::wall},      {"高坚果", Role::wall},
    {"樱桃炸弹", Role::bomb},    {"毁灭菇", Role::bomb},
    {"窝瓜", Role::crusher},     {"土豆地雷", Role::mine},
    {"睡莲", Role::pad},
};

const Plan day{
    .deck = {"向日葵", "豌豆射手", "坚果墙", "樱桃炸弹", "窝瓜", "双重豌豆", "寒冰豌豆", "土豆地雷",
             "高坚果"},
    .build = {{"向日葵", 2, 1, 1},
              {"豌豆射手", 1, 3, 4},
              {"向日葵", 4, 1, 1},
              {"豌豆射手", 3, 3, 4},
              {"向日葵", 6, 1, 2},
              {"豌豆射手", 5, 3, 4},
              {"向日葵", 8, 1, 2},
              {"双重豌豆", 5, 4, 5},
              {"向日葵", 10, 1, 2},
              {"寒冰豌豆", 5, 5, 6},
              {"双重豌豆", 10, 4, 6}},
};

const Plan night{
    .deck = {"阳光菇", "胆小菇", "小喷菇", "坚果墙", "樱桃炸弹", "窝瓜", "大喷菇", "毁灭菇"},
    .build = {{"阳光菇", 2, 1, 1},
              {"小喷菇", 1, 4, 4},
              {"胆小菇", 2, 2, 3},
              {"阳光菇", 5, 1, 1},
              {"胆小菇", 5, 2, 3},
              {"阳光菇", 8, 1, 2},
              {"大喷菇", 5, 4, 5},
              {"阳光菇", 10, 1, 2},
              {"胆小菇", 10, 2, 4},
              {"大喷菇", 10, 4, 6}},
};

const Plan water{
    .deck = {"向日葵", "豌豆射手", "睡莲", "坚果墙", "樱桃炸弹", "窝瓜", "双重豌豆", "寒冰豌豆", "土豆地雷"},
    .build = day.build,
};

const Plan naive{
    .deck = {"向日葵", "豌豆射手"},
    .build = {{"向日葵", 2, 1, 1},
              {"豌豆射手", 1, 3, 4},
              {"向日葵", 5, 1, 1},
              {"豌豆射手", 5, 3, 4},
              {"向日葵", 8, 1, 2},
              {"豌豆射手", 10, 3, 5},
              {"向日葵", 10, 1, 2},
              {"豌豆射手", 20, 3, 7}},
    .reacts = false,
};

/// Levels that play better than their lawn's general plan does.
const std::map<std::string_view, Plan> levels{
    {"庭院危机",
     {.deck = {"向日葵", "豌豆射手", "坚果墙", "樱桃炸弹", "窝瓜", "双重豌豆", "寒冰豌豆", "土豆地雷"},
      .build = {{"向日葵", 2, 1, 1},
                {"豌豆射手", 1, 3, 4},
                {"向日葵", 5, 1, 1},
                {"豌豆射手", 4, 3, 4},
                {"向日葵", 8, 1, 2},
                {"豌豆射手", 5, 3, 4},
                {"双重豌豆", 5, 4, 5}}}},
    // One slot: the shooter has to hold the lawn on sky sun alone.
    {"随机盒子", {.deck = {"豌豆射手"}, .build = {{"豌豆射手", 45, 1, 9}}}},
};

}  // namespace

Role role_of(std::string_view label) {
    const auto found = std::ranges::find(uses, label, &Use::label);
    return found == std::end(uses) ? Role::other : found->role;
}

const Plan& plan_for(std::string_view level, Lawn lawn) {
    if (const auto found = levels.find(level); found != levels.end()) return found->second;
    if (lawn.water) return water;
    return lawn.day ? day : night;
}

const Plan& naive_plan() {
    return naive;
}

}  // namespace hedgerow::autoplay
