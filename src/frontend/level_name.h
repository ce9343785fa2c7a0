/*
 * Numbers the levels from 0 and lists their names in the same order, so 食脑运动 is value 6 and also
 * entry 6.
 */
#pragma once

#include <array>
#include <string_view>

namespace hedgerow {

/// The ordinary levels, map after map.
enum class LevelName {
    庭院危机,
    重型装甲,
    持续压制,
    横冲直撞,
    尸如潮水,
    车轮战,
    食脑运动,
    夜幕降临,
    铜墙铁壁,
    亡者之夜,
    钢铁雄心,
    午夜强袭,
    全面进攻,
    后院起火,
    机械风暴,
    两面包夹,
    措手不及,
    纵队进攻,
    漆黑的震颤,
    夜宵时间,
    撩阴腿,
    片甲不留
};

// The argument's value is not used. A new level needs its name at the same place here and a larger
// array size.
constexpr std::array<std::string_view, 22> names_of(LevelName) {
    return {"庭院危机", "重型装甲", "持续压制",   "横冲直撞", "尸如潮水", "车轮战",   "食脑运动", "夜幕降临",
            "铜墙铁壁", "亡者之夜", "钢铁雄心",   "午夜强袭", "全面进攻", "后院起火", "机械风暴", "两面包夹",
            "措手不及", "纵队进攻", "漆黑的震颤", "夜宵时间", "撩阴腿",   "片甲不留"};
}

}  // namespace hedgerow
