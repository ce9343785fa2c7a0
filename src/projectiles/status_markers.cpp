/*
 * Keeps an effect placed over a unit for as long as one float timer on that unit stays above zero.
 * follow binds the unit and the height; an update before that finds an empty handle and destroys
 * the marker. The classes made by the macro differ only in the timer they watch, and they read it
 * without changing it.
 */
#include "battlefield/plant_hooks.h"
#include "projectiles/animated_effect.h"

namespace hedgerow {

/// A sign that hangs over a unit until the watched timer has run out or the unit is gone.
class StatusMarker : public TX_动画特效, public UnitFollower {
public:
    Handle<Unit> Data_主属性;
    float 高度 = 0;

    void follow(Unit& unit, float height) override {
        Data_主属性 = &unit;
        高度 = height;
    }

    void update() override {
        TX_动画特效::update();
        const Unit* unit = Data_主属性;
        // The handle is tested first because the timer is read through the unit.
        if (!unit || unit->*timer_ <= 0) return object().destroy();
        object().set_position({unit->x(), unit->y() + unit->判断_高度 + 高度});
    }

    FIELDS(TX_动画特效, Data_主属性, 高度)

protected:
    explicit StatusMarker(float Unit::*timer) : timer_(timer) {}

private:
    // A pointer to member, read anew from the followed unit at each update, so renewing the status
    // also prolongs its marker.
    float Unit::*timer_;
};

#define STATUS_MARKER(Class, timer)             \
    struct Class final : StatusMarker {         \
        Class() : StatusMarker(&Unit::timer) {} \
    };                                          \
    REGISTER_COMPONENT(Class)

STATUS_MARKER(TX_Z护盾Buff, 状态_Z护盾);
STATUS_MARKER(TX_伤残Buff, 状态_伤残);
STATUS_MARKER(TX_公主向日葵Buff, 状态_公主向日葵状态时间);
STATUS_MARKER(TX_国王菇Buff, 状态_国王菇BUFF);
STATUS_MARKER(TX_天使棉Buff, 状态_天使棉BUFF);
STATUS_MARKER(TX_恶魔坚果墙诅咒Buff, 状态_恶魔坚果墙诅咒);
STATUS_MARKER(TX_毒樟木Buff, 状态_毒樟木毒素);
STATUS_MARKER(TX_毒蝎草Buff, 状态_毒蝎草毒素);
STATUS_MARKER(TX_油糊地衣油糊Buff, 状态_油糊地衣油糊);
STATUS_MARKER(TX_狙击豌豆瞄准标志, 状态_狙击豌豆瞄准标志);
STATUS_MARKER(TX_荆棘剑龙Buff, 状态_荆棘剑龙BUFF);
STATUS_MARKER(TX_蝴蝶兰Buff, 状态_蝴蝶兰加速);
STATUS_MARKER(TX_钢地刺Buff, 状态_钢地刺BUFF);
STATUS_MARKER(TX_魔法柠檬Buff, 状态_魔法柠檬BUFF);
STATUS_MARKER(TX_黑暗骑士守护Buff, 状态_黑暗骑士守护);

}  // namespace hedgerow
