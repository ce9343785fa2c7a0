#include "units/zombies/zombie.h"

namespace hedgerow {

/// The fortress's shield: it is carried, takes hits, cracks and vanishes.
class AI_Z科技堡垒机器人护盾ai final : public Zombie {
public:
    void 行动_生命值检测() override {
        if (reaches_stage(1, 0.5f)) figure().show("护盾", 1);
        if (!alive(unit())) object().destroy();
    }

    void 行动_状态机() override {}

private:
    void schedule_scan() override {}
    std::string_view first_state() const override { return "hd"; }
    std::optional<float> animation_speed() const override { return 1; }
    int draw_offset() const override { return 1000; }
};
REGISTER_COMPONENT(AI_Z科技堡垒机器人护盾ai);

}  // namespace hedgerow
