#include <algorithm>

#include "projectiles/marked_status.h"
#include "units/plants/wall.h"

namespace hedgerow {

/// A wall that curses whoever bites or strikes it, and whose cracks never close.
class AI_恶魔坚果墙ai final : public Wall {
public:
    const Template* 物体_BUFF = nullptr;

    void 事件响应_伤害(const Hit& hit) override {
        if (!hit.is_melee()) return;
        flinch();
        if (Unit* attacker = hit.attacker.get<Unit>()) curse.give(*attacker, 物体_BUFF);
    }

    FIELDS(Wall, 物体_BUFF)

private:
    static constexpr MarkedStatus curse{"恶魔坚果墙诅咒", &Unit::状态_恶魔坚果墙诅咒, 10};

    void show_damage() override {
        change_look(unit(), std::max(unit().生命值_临界状态, health_band()), {"身体1"});
    }
};
REGISTER_COMPONENT(AI_恶魔坚果墙ai);

}  // namespace hedgerow
