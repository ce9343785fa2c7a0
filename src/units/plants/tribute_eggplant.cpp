#include "platform/scene/world.h"
#include "units/plants/plant.h"

namespace hedgerow {

/// An offering that counts those around it once, when newly placed: nine are given up for a giant.
class AI_贪食茄贡品ai final : public PassivePlant {
public:
    Clips 音效_召唤;
    const Template* 物体_召唤物 = nullptr;
    const Template* 物体_召唤特效 = nullptr;
    bool 初始化 = false;  ///< Its one count is behind it.

    FIELDS(PassivePlant, 音效_召唤, 物体_召唤物, 物体_召唤特效, 初始化)

private:
    static constexpr std::size_t tributes_per_giant = 9;

    // 无尽创建 lasts one frame, and its row may come later than that.
    void start() override { reloaded_ = unit().无尽创建; }

    void update() override {
        if (unit().判断_行 != 0 && !初始化) {
            初始化 = true;
            if (!reloaded_) {
                count_tributes();
                enter("stand");
            }
        }
        PassivePlant::update();
    }

    bool 判断_目标判断(const Unit& data) const override {
        const Unit& self = unit();
        const bool tribute = data.标签 == "贪食茄贡品" || data.状态_贪食茄贡品 > 0;
        return tribute && !data.object().doomed() && open_ally(self, data) &&
               gap(self, data) <= 4 * self.属性修正_尺寸 && within_one_row(self, data);
    }

    void count_tributes() {
        if (object().doomed()) return;
        std::vector<Unit*> tributes = three_rows(unit().判断_行);
        std::erase_if(tributes, [this](const Unit* other) { return !判断_目标判断(*other); });
        if (tributes.size() < tributes_per_giant) return;
        summon();
        for (Unit* tribute : tributes) tribute->object().destroy();
    }

    void summon() const {
        const Unit& self = unit();
        play_one(音效_召唤);
        spawn(物体_召唤特效, self.position());
        if (Unit* giant = spawn<Unit>(物体_召唤物, self.position())) {
            giant->判断_前进方向 = self.判断_前进方向;
            giant->判断_阵营 = self.判断_阵营;
        }
    }

    bool reloaded_ = false;
};
REGISTER_COMPONENT(AI_贪食茄贡品ai);

}  // namespace hedgerow
