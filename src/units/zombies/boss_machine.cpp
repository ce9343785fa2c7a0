/*
 * Drives a large machine that walks to a fixed x and draws a lot for its next attack when its
 * charge is full. The choice only enters an attack state; the frame events of that animation then
 * fire, tread or summon, and the closing event empties the charge and returns to standing. Targets
 * are not scanned for on a timer but drawn from the enemies in sight when missiles need one. At
 * the start it also places proxies in the rows above, each pointing back to its record.
 */
#include <algorithm>
#include <numbers>
#include <vector>

#include "battlefield/camera_shake.h"
#include "battlefield/lawn_edges.h"
#include "platform/scene/world.h"
#include "projectiles/shot_record.h"
#include "units/zombies/boss_proxy.h"
#include "units/zombies/machine.h"

namespace hedgerow {
namespace {

// Where the boss stops, coming from either side.
constexpr float left_post = -12.5f;
constexpr float right_post = 10.5f;

/// How one of the boss's two weapons sends its shots.
struct Battery {
    // A factor on the unit's boosted damage: at 100, a shell is launched with 20 and a missile
    // with 150.
    float strength;
    float speed;
    float height;
    Vec2 muzzle;
};
constexpr Battery gun{.strength = 0.2f, .speed = 25, .height = 10, .muzzle = {7, 3}};
constexpr Battery missile_rack{.strength = 1.5f, .speed = 20, .height = 8, .muzzle = {2, 3}};

/// Sends the shot straight for `ground`, sinking so that it arrives there at `lift`.
void aim(ShotRecord& shot, Vec2 ground, float lift) {
    const Vec2 way = ground - shot.object().position();
    const float length = way.length();
    const float rise = lift - shot.判断_高度;
    if (length > 0.00001f) {
        shot.移动_方向 = {way.x / length, way.y / length};
        // The flight lasts length / speed, and the rise is spread over that time: sinking from 10
        // to 0 over a way of 25 at speed 25 gives -10.
        shot.移动_高度速度 = rise / (length / shot.移动_移动速度);
    } else {
        // The way is too short to divide by, so the shot gets no direction and is put at height 0
        // at once.
        shot.移动_方向 = {};
        shot.判断_高度 = 0;
    }
    // The rise counts as extra vertical way, so the picture tilts along the path as it is seen: a
    // way of (10, 0) with a rise of -10 gives -45 degrees.
    shot.Data_Arm->object().set_rotation(std::atan2(way.y + rise, way.x) * 180 / std::numbers::pi_v<float>);
}

}  // namespace

/// The boss: three rows tall, it halts at the lawn's edge and draws lots among gun, missiles, stamp and
/// summons.
class AI_根除者僵尸机甲ai final : public Machine {
public:
    const Template* 物体_伤害判断 = nullptr;
    const Template* 子弹_枪炮 = nullptr;
    const Template* 子弹_导弹 = nullptr;
    const Template* 特效_召唤 = nullptr;
    Vec2 枪炮攻击位置;  ///< Creeps forward with every shell.
    float 枪炮攻击高度 = 0;
    std::vector<const Template*> 召唤僵尸;
    const Template* 掉落物_碎片1 = nullptr;
    const Template* 掉落物_碎片2 = nullptr;
    const Template* 掉落物_碎片3 = nullptr;
    const Template* 掉落物_碎片4 = nullptr;
    const Template* 掉落物_碎片5 = nullptr;
    const Template* 掉落物_碎片6 = nullptr;
    const Template* 掉落物_碎片7 = nullptr;
    Clips 音效_召唤;
    Clips 音效_近战攻击;
    Clips 音效_枪炮攻击;
    Clips 音效_导弹攻击;
    Clips 音效_脚步;

    void start() override {
        place_proxies();
        Machine::start();
    }

    void 行动_生命值检测() override {
        dent_by_thirds({"身体", "右后脚", "右前脚"});
        Machine::行动_生命值检测();
    }

    void 行动_状态机() override {
        drop_lost_target();

        const bool was_standing = in_state("stand");
        // The gait does not outlast the walk, so a new walk stays on the spot until a WALK0 or
        // WALK1 event sets it.
        if (!in_state("walk")) 移动速率 = 0;
        if (was_standing && !unit().特征_无法移动) 状态改变_移动();
        // If the call above has already left "stand", this one returns at its own check of the
        // state.
        if (was_standing && !unit().特征_无法攻击) 状态改变_攻击();

        if (!in_state("walk")) return;
        // The post is checked before the step is taken, so the last step may end a little beyond
        // it.
        if (held_up() || !short_of_its_post()) return enter("stand");
        advance(移动速率);
    }

    void 行动_动画更新() override {
        // This runs in whatever state the boss is in, so time spent walking counts toward the next
        // attack too.
        charge();
        Machine::行动_动画更新();
    }

    void 状态改变_移动() override {
        if (short_of_its_post()) Machine::状态改变_移动();
    }

    /// A lot that finds nothing to attack leaves the charge full, so the next frame draws again.
    void 状态改变_攻击() override {
        if (!charged() || !in_state("stand")) return;
        switch (dice().whole(0, 4)) {
            case 0:
                return choose_gun();
            case 1:
                return choose_missiles();
            case 2:
                return choose_stamp();
            // Any other lot summons, without asking whether an enemy is in sight.
            default:
                return enter("attack_zh");
        }
    }

    bool 判断_目标判断(const Unit& data) const override {
        return open_enemy(unit(), data, {地面, 低矮, 伏地, 低空, 飞行}) && in_front(unit(), data);
    }

    bool 判断_目标判断_近战范围(const Unit& data) const {
        const Unit& self = unit();
        return &data != target() && open_enemy(self, data, {地面, 低矮, 伏地}) && in_front(self, data) &&
               gap_in_x(self, data) <= 10 * self.属性修正_尺寸;
    }

    void 导弹判定() {
        // When the draw yields nobody, the target held so far stays.
        if (Unit* chosen = dice().pick(enemies_in_sight())) unit().判断_当前目标 = chosen;
    }

    void 响应_事件响应(std::string_view event) override {
        if (event == "ATTACK_QP") fire_shell();
        if (event == "ATTACK_DD") fire_missile();
        if (event == "ATTACK_JZ") tread(3, 0.15f, 音效_近战攻击);
        if (event == "B") tread(1, 0.125f, 音效_脚步);
        if (event == "ATTACK_ZH") summon();
        if (event == "ATTACK_QP_END" || event == "ATTACK_DD_END" || event == "ATTACK_JZ_END" ||
            event == "ATTACK_ZH_END") {
            // The gun and missiles have emptied the charge at their choice already; emptying it
            // again drops what was gathered during the attack, so the full wait starts here.
            unit().攻击_间隔 = 0;
            restart("stand");
        }
        if (event == "ATTACK_END") restart("stand");
        if (event == "DEATH_SOUND") shed_plating();
        if (event == "DEATH_BIG") fall_apart();
        if (event == "WALK0") 移动速率 = 0.2f;
        if (event == "WALK1") 移动速率 = 1;
        // The base handler destroys the object on "DEATH", so it comes after the boss's own
        // events.
        UnitBehaviour::响应_事件响应(event);
    }

    FIELDS(Machine, 物体_伤害判断, 子弹_枪炮, 子弹_导弹, 特效_召唤, 枪炮攻击位置, 枪炮攻击高度, 召唤僵尸,
           掉落物_碎片1, 掉落物_碎片2, 掉落物_碎片3, 掉落物_碎片4, 掉落物_碎片5, 掉落物_碎片6, 掉落物_碎片7,
           音效_召唤, 音效_近战攻击, 音效_枪炮攻击, 音效_导弹攻击, 音效_脚步)

private:
    void schedule_scan() override {}

    std::optional<float> animation_speed() const override {
        // The four attack states share this prefix; a new one needs it too to run at the clockwork
        // speed.
        return state().starts_with("attack_") ? clockwork_speed() : Machine::animation_speed();
    }

    void place_proxies() {
        // The heights are collected first, so that nothing is spawned while the world's list of
        // objects is being walked through.
        std::vector<float> rows_above;
        for (const auto& strip : world().objects()) {
            if (!strip->get<Data_行单位集主属性>()) continue;
            const float rise = strip->position().y - unit().y();
            // A strip 3 above the boss gets a proxy; its own, at about the same height, does not.
            if (rise > 1 && rise < 6) rows_above.push_back(strip->position().y);
        }
        for (float y : rows_above) {
            Unit* proxy = spawn<Unit>(物体_伤害判断, {unit().x(), y});
            if (!proxy) return;
            proxy->object().get<AI_替受伤害跟随ai>()->目标 = &object();
            proxy->替受伤害 = &unit();
            proxy->判断_阵营 = unit().判断_阵营;
            proxy->判断_Boss = true;
        }
    }

    bool short_of_its_post() const {
        const Unit& self = unit();
        // The post depends on the facing: going left, the boss is still short of it at x = 12 but
        // no longer at 10.5.
        return (self.判断_当前方向 > 0 && self.x() < left_post) ||
               (self.判断_当前方向 < 0 && self.x() > right_post);
    }

    std::vector<Unit*> enemies_in_sight() const {
        std::vector<Unit*> found = all_rows();
        std::erase_if(found, [this](const Unit* other) { return !判断_目标判断(*other); });
        return found;
    }

    /// Its own row, then the two that it towers over.
    std::vector<Unit*> covered_rows() const {
        std::vector<Unit*> found;
        for (int above = 0; above < 3; ++above) {
            // For row 4 this reads rows 4, 3 and 2, the lower numbers being the rows above.
            std::ranges::copy(units_in_row(unit().判断_行 - above), std::back_inserter(found));
        }
        return found;
    }

    void choose_gun() {
        std::vector<Unit*> distant = enemies_in_sight();
        // The gun takes only enemies more than 12 away along x; if there are none, the lot comes
        // to nothing.
        std::erase_if(distant, [this](const Unit* other) { return distance_in_x(unit(), *other) <= 12; });
        const Unit* chosen = dice().pick(distant);
        if (!chosen) return;
        unit().攻击_间隔 = 0;
        // The aim starts 3 short of where the enemy stands now and does not follow it. Facing left
        // at an enemy at x = 2, the first shell goes to 5, the next to 4.7, and the eleventh
        // reaches 2.
        枪炮攻击位置 = chosen->position() - Vec2{3 * unit().判断_当前方向, 0};
        枪炮攻击高度 = chosen->判断_高度;
        enter("attack_qp");
    }

    void choose_missiles() {
        if (enemies_in_sight().empty()) return;
        unit().攻击_间隔 = 0;
        导弹判定();
        enter("attack_dd");
    }

    void choose_stamp() {
        const auto underfoot = [this](const Unit* other) { return 判断_目标判断_近战范围(*other); };
        if (std::ranges::any_of(covered_rows(), underfoot)) enter("attack_jz");
    }

    void fire(const Template* pattern, const Battery& battery, Vec2 ground, float lift) const {
        ShotRecord* shot = launch(pattern, unit(),
                                  {.damage = unit().boosted_damage() * battery.strength,
                                   .speed = battery.speed,
                                   .height = battery.height,
                                   .muzzle = battery.muzzle});
        if (!shot) return;
        shot->object().set_scale(unit().属性修正_尺寸);  // It is turned toward its aim instead of mirrored.
        aim(*shot, ground, lift);
    }

    void fire_shell() {
        play_one(音效_枪炮攻击);
        fire(子弹_枪炮, gun, 枪炮攻击位置, 枪炮攻击高度);
        枪炮攻击位置.x += 0.3f * unit().判断_当前方向;
    }

    void fire_missile() {
        // The target may have been dropped since the choice, so another is drawn. Unlike the gun,
        // each missile aims at where its target is at that moment.
        if (!target()) 导弹判定();
        if (!target()) return;
        play_one(音效_导弹攻击);
        fire(子弹_导弹, missile_rack, target()->position(), target()->判断_高度);
    }

    void tread(float strength, float shake, const Clips& sounds) const {
        play_one(sounds);
        shake_camera(shake);
        for (Unit* other : covered_rows()) {
            if (!判断_目标判断_近战范围(*other)) continue;
            strike(object(), *other, unit().boosted_damage() * strength, {钝伤, 物理, 常规近战});
        }
    }

    void summon() const {
        std::vector<Object*> cells = world().tagged("地图格子");
        // Only the distance along x counts, so cells of any row within 5 of the boss remain.
        std::erase_if(cells,
                      [this](const Object* cell) { return std::abs(cell->position().x - unit().x()) > 5; });
        if (cells.empty() || 召唤僵尸.empty()) return;

        play_one(音效_召唤);
        for (int i = 0; i < 3; ++i) {
            const Template* kind = dice().pick(召唤僵尸);
            // Each of the three draws is independent, so a cell or a kind can come up more than
            // once.
            const Vec2 place = dice().pick(cells)->position() - Vec2{0, 1};
            Unit* summoned = spawn<Unit>(kind, place);
            if (!summoned) continue;
            spawn(特效_召唤, place);
            summoned->判断_阵营 = unit().判断_阵营;
            summoned->判断_前进方向 = unit().判断_前进方向;
        }
    }

    void boom() const {
        shake_camera(0.075f);
        play_one(音效_死亡);
    }

    void shed_plating() const {
        boom();
        const auto scatter = [this](const Template* piece, float spread) {
            const float aside = dice().between(-spread, spread);
            drop(piece, dice().between(5, 8), aside);
        };
        scatter(掉落物_碎片1, 8);
        for (const Template* piece : {掉落物_碎片2, 掉落物_碎片3, 掉落物_碎片2, 掉落物_碎片3})
            scatter(piece, 5);
    }

    void fall_apart() const {
        boom();
        drop(掉落物_碎片4, dice().between(3, 5), 4);
        drop(掉落物_碎片6, dice().between(3, 5), -4);
        drop(掉落物_碎片5, dice().between(3, 5), 2);
        drop(掉落物_碎片7, dice().between(3, 5), -6);
    }
};
REGISTER_COMPONENT(AI_根除者僵尸机甲ai);

}  // namespace hedgerow
