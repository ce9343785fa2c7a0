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
    .deck = {"向日葵", "豌豆射手", "土豆地雷", "樱桃炸弹", "窝瓜", "坚果墙", "双重豌豆", "寒冰豌豆",
             "高坚果"},
    .build = {{"向日葵", 3, 1, 1},
              {"豌豆射手", 1, 3, 4},
              {"向日葵", 6, 1, 2},
              {"豌豆射手", 3, 3, 4},
              {"向日葵", 8, 1, 2},
              {"豌豆射手", 5, 3, 4},
              {"向日葵", 10, 1, 2},
              {"双重豌豆", 5, 4, 5},
              {"寒冰豌豆", 5, 5, 6},
              {"坚果墙", 5, 7, 8},
              {"双重豌豆", 15, 3, 6}},
};

// Day plants are awake at night too, but the mushrooms are cheaper: they make sun where the sky drops little,
// and the small puff holds a row for the price of a sky sun.
const Plan night{
    .deck = {"阳光菇", "小喷菇", "土豆地雷", "樱桃炸弹", "窝瓜", "坚果墙", "大喷菇", "向日葵", "双重豌豆"},
    .build = {{"阳光菇", 3, 1, 1},
              {"小喷菇", 1, 3, 4},
              {"阳光菇", 5, 1, 1},
              {"小喷菇", 5, 3, 4},
              {"阳光菇", 8, 1, 2},
              {"小喷菇", 10, 3, 5},
              {"向日葵", 5, 2, 2},
              {"大喷菇", 5, 3, 5},
              {"坚果墙", 5, 6, 7},
              {"大喷菇", 10, 3, 6},
              {"双重豌豆", 10, 2, 6}},
};

const Plan water{
    .deck = {"向日葵", "豌豆射手", "睡莲", "土豆地雷", "樱桃炸弹", "窝瓜", "坚果墙", "双重豌豆", "寒冰豌豆"},
    .build = day.build,
};

/// Where zombies also walk in by the house, a two-way shooter guards each row from behind.
Plan from_both_sides(const Plan& plan) {
    Plan both = plan;
    both.deck.insert(both.deck.begin() + 2, "裂荚豌豆");
    both.build.insert(both.build.begin() + 3, {"裂荚豌豆", 5, 2, 3});
    return both;
}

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
    {"两面包夹", from_both_sides(day)},
    {"措手不及", from_both_sides(day)},
    {"撩阴腿", from_both_sides(night)},
    {"夜宵时间", from_both_sides(night)},
    // One slot: seeds, planted wherever there is room, turn into whatever they turn into.
    {"随机盒子", {.deck = {"小种子"}, .build = {{"小种子", 45, 1, 9}}}},
};

}  // namespace

Role role_of(std::string_view label) {
    const auto found = std::ranges::find(uses, label, &Use::label);
    return found == std::end(uses) ? Role::other : found->role;
}

bool shoots_back(std::string_view label) {
    return label == "裂荚豌豆";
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
