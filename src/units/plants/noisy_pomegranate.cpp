/*
 * Adds a random word to each shot of an ordinary shooter. The word is an object of its own, tossed
 * from the plant, and has no part in the damage.
 */
#include "battlefield/debris.h"
#include "platform/scene/world.h"
#include "platform/ui/widgets.h"
#include "units/plants/shooter.h"

namespace hedgerow {

/// Shoots sound, and every shot comes with a word that bounces away.
class AI_嘈杂石榴ai final : public Shooter {
public:
    std::vector<std::string> 文字;
    const Template* 字幕 = nullptr;

    FIELDS(Shooter, 文字, 字幕)

private:
    void attack() override {
        Shooter::attack();
        // With no words to draw from, the plant just shoots.
        if (!文字.empty()) shout();
    }

    void shout() {
        auto* word = spawn<Data_嘈杂石榴字幕主属性>(字幕, unit().position());
        if (!word) return;
        word->图像->get<Text>()->text = dice().pick(文字);
        // The word grows with the plant: size 2 gives a scale of 0.05.
        const float scale = unit().属性修正_尺寸 * 0.025f;
        word->toss_from(unit(), 1.75f, {scale, scale});
    }

    Launch next_shot() const override {
        return {.damage = unit().boosted_damage(), .speed = 15, .height = 1.4f, .carries_row = false};
    }
};
REGISTER_COMPONENT(AI_嘈杂石榴ai);

}  // namespace hedgerow
