#pragma once

#include <vector>

#include "battlefield/unit_record.h"
#include "platform/audio/clip.h"

namespace hedgerow {

/// The layer of a unit that a row strip is still to claim, and of one that it has.
inline constexpr int unlisted_layer = 11;
inline constexpr int listed_layer = 12;

/// The battle's shared state: who stands in which row, the game speed, and the map's measures.
class Mannger_游戏管理器 final : public Component {
public:
    static inline Handle<Mannger_游戏管理器> GetMannger;
    static constexpr int most_rows = 6;

    Units Obj总单位集;  ///< In start order.
    /// Each in the order of entry.
    Units Obj单位集1, Obj单位集2, Obj单位集3, Obj单位集4, Obj单位集5, Obj单位集6;

    float 检测_时间上限 = 1;
    float 检测_时间间隔 = 0.1f;  ///< The period of every unit's target scan.
    float 检测_时间点 = 0;       ///< The first delay of the next unit's scan.
    float 间隔 = 1;              ///< Until the next pulse of the spell-book leaves.
    float 游戏属性_游戏速度 = 1;
    bool 游戏属性_白天 = true;
    bool 游戏规则_植物不生产阳光 = false;
    float 地图左底线 = 0;
    float 地图右底线 = 0;
    float 地图左边界 = 0;
    float 地图右边界 = 0;
    int 最大行数 = 5;
    const Template* 特效_水花 = nullptr;
    Clips 音效_水花;

    /// No list for a row outside 1 to 6.
    Units* 单位集_获取(int i);
    void 单位集_添加(int i, Unit& obj);
    void 单位集_删除(int i, Unit& obj);
    bool 判断_目标判断_魔法书叶(const Unit& data) const;

    /// Moves 检测_时间点 on, so that units made together do not scan together.
    void stagger_next_scan();
    void splash(Vec2 position, float scale) const;

    void on_create() override { GetMannger = this; }
    void update() override;

    FIELDS(Component, Obj总单位集, Obj单位集1, Obj单位集2, Obj单位集3, Obj单位集4, Obj单位集5, Obj单位集6,
           检测_时间上限, 检测_时间间隔, 检测_时间点, 间隔, 游戏属性_游戏速度, 游戏属性_白天,
           游戏规则_植物不生产阳光, 地图左底线, 地图右底线, 地图左边界, 地图右边界, 最大行数, 特效_水花,
           音效_水花)

private:
    void pulse_spell_books();
    void forget_the_gone();
};

inline Mannger_游戏管理器& game_manager() {
    return *Mannger_游戏管理器::GetMannger;
}

/// 0 paused or over, 1 normal, 2 fast.
inline float game_speed() {
    return game_manager().游戏属性_游戏速度;
}

/// How much game time this frame lasts.
inline float game_time_step() {
    return frame_time * game_speed();
}

/// What is lower on the screen is drawn in front.
inline int draw_order(float y, int offset = 0) {
    return truncated(-100 * y) + offset;
}

/// A row's own list, for scans that change nothing; empty for a row that has none.
const Units& row_registry(int row);

// Copies without the units that are gone, safe to walk while sending hits.
std::vector<Unit*> units_in_row(int row);
/// The row itself, then the one below, then the one above.
std::vector<Unit*> three_rows(int row);
std::vector<Unit*> all_rows();
/// The units whose boxes hold the point, oldest first.
std::vector<Unit*> units_at(Vec2 point);

bool over_water(Vec2 point);
bool in_challenge(std::string_view challenge);

/// Takes a unit out of its row, where no scan finds it.
void lift_from_row(Unit& unit);
/// Lets the strip that it stands in list it again, exactly once whoever else has held it.
void hand_back_to_rows(Unit& unit);

}  // namespace hedgerow
