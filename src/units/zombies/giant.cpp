/*
 * Implements the club attack and the heavy footfalls of giants. Animation events set the walking
 * rate and trigger shaking and sound, while attack() smashes the target first and then suitable
 * units beside it in the row.
 */
#include "units/zombies/giant.h"

#include "battlefield/camera_shake.h"

namespace hedgerow {
namespace {

constexpr Stances under_its_club{地面, 低矮, 伏地, 低空};

}  // namespace

/// The plain giant.
class AI_普通巨尸ai final : public Giant {};
REGISTER_COMPONENT(AI_普通巨尸ai);

void Giant::lose_head() {
    tear_off({"头部", "嘴"});
    play_one(音效_断肢);
    drop_fresh(掉落物_头部, 3.4f, 0.75f * unit().属性修正_尺寸 * unit().判断_当前方向);
}

bool Giant::判断_目标判断(const Unit& data) const {
    return blocks_its_way(data, under_its_club);
}

bool Giant::判断_目标判断_范围(const Unit& data) const {
    return beside_target(data, 0.5f * unit().reach()) && open_enemy(unit(), data, under_its_club) &&
           data.判断_占据格子;
}

void Giant::状态改变_攻击() {
    // Tested before the base call can enter "attack", so the roar marks the start and is not
    // repeated during the attack.
    if (target() && !in_state("attack")) play_one(音效_咆哮);
    Zombie::状态改变_攻击();
}

void Giant::响应_事件响应(std::string_view event) {
    if (event == "B") {
        foot_lands();
    } else if (event == "DEATH_SOUND") {
        body_lands();
    } else if (event == "WALK0") {
        移动速率 = 0;
    } else if (event == "WALK2") {
        移动速率 = 0.5f;
    } else {
        Zombie::响应_事件响应(event);
    }
}

void Giant::attack() {
    // Without a head the swing has no effect, not even shaking or sound.
    if (!has_head()) return;
    club_lands();
    if (!target()) return;
    smash(*target(), /*splashed=*/false);
    for (Unit* other : units_in_row(unit().判断_行)) {
        if (判断_目标判断_范围(*other)) smash(*other, /*splashed=*/true);
    }
}

void Giant::smash(Unit& victim, bool splashed) {
    // Units that occupy a cell die at once, whatever their health, unless they are immune. The
    // strike is still sent afterwards, as 范围伤害.
    const bool crushed = victim.判断_占据格子 && !victim.特性_免疫碾压秒杀;
    if (crushed) {
        victim.生命值_当前值 = 0;
        play_one(音效_碾碎);
    }
    strike(object(), victim, unit().boosted_damage(),
           {钝伤, 物理, crushed || splashed ? 范围伤害 : 常规近战});
}

void Giant::club_lands() {
    shake_camera(0.2f);
    play_one(音效_攻击);
}

void Giant::foot_lands() {
    shake_camera(0.075f);
    play_one(音效_脚步);
}

void Giant::body_lands() {
    shake_camera(0.2f);
    play_one(音效_倒地);
}

}  // namespace hedgerow
