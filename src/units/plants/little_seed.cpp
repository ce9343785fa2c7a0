#include <algorithm>
#include <array>

#include "battlefield/cards_and_grid.h"
#include "battlefield/level_ui.h"
#include "platform/core/log.h"
#include "platform/scene/world.h"
#include "units/plants/plant.h"

namespace hedgerow {

/// Waits for its charge, then cracks open into a plant drawn at random from the cards of the level.
class AI_小种子ai final : public PassivePlant {
public:
    Clips 音效_攻击;

    FIELDS(PassivePlant, 音效_攻击)

private:
    /// Cards that it never becomes, whatever they hold.
    static constexpr std::array<std::string_view, 5> barred{"卡槽_小喷菇", "卡槽_魅惑菇", "卡槽_毁灭菇",
                                                            "紫卡槽_荆棘钢地刺", "紫卡槽_恶魔西瓜投手"};

    /// A charged seed that is free to act lives on at no health until it has turned.
    void 行动_生命值检测() override {
        if (!alive(unit()) && (!charged() || unit().特征_无法攻击)) object().destroy();
    }

    void 行动_状态机() override {
        face_forward();
        if (in_state("stand") && charged()) enter("attack");
        charge();
        if (!in_state("attack")) return;
        unit().判断_碰撞类型 = 无;
        if (unit().特征_无法攻击) restart("stand");
    }

    void 响应_事件响应(std::string_view event) override {
        if (event == "ATTACK") turn();
        if (event == "ATTACK_END") object().destroy();
    }

    int draw_offset() const override { return in_state("attack") ? 100 : 0; }

    void turn() {
        unit().spent = true;
        play_one(音效_攻击);
        const std::vector<const Template*> kinds = drawable_kinds();
        if (kinds.empty()) return;
        auto* grown = spawn<Unit>(dice().pick(kinds), unit().position());
        if (!grown) return;
        log_debug("小种子随机生成单位");
        grown->判断_前进方向 = unit().判断_前进方向;
        grown->判断_阵营 = unit().判断_阵营;
    }

    /// The cards of the selection grid, picked for this level or not, that place an ordinary plant.
    static std::vector<const Template*> drawable_kinds() {
        const Mannger_UI管理器& ui = level_ui();
        std::vector<const Template*> kinds;
        if (!ui.UI_卡牌框 || !ui.UI_选择卡牌框) return kinds;
        for (const Object* child : ui.UI_选择卡牌框->children()) {
            if (std::ranges::find(barred, child->name()) != barred.end()) {
                log_debug("这个不能用:{}", child->name());
                continue;
            }
            log_debug("这个植物的名字是:{}", child->name());
            const auto* card = child->get<Data_卡槽>();
            const Unit* kind = card ? card->kind() : nullptr;
            if (kind && kind->判断_占据格子 && kind->种植判断_普通 && !kind->种族_种子 && !card->无法使用 &&
                card->绿卡) {
                kinds.push_back(card->资源_单位);
            }
        }
        return kinds;
    }
};
REGISTER_COMPONENT(AI_小种子ai);

}  // namespace hedgerow
