#include <algorithm>

#include "battlefield/unit_record.h"
#include "platform/animation/armature.h"
#include "platform/core/log.h"
#include "platform/scene/world.h"

namespace hedgerow {
namespace {

const Armature* first_armature(const Object& object) {
    if (const auto* own = object.get<Armature>()) return own;
    for (const Object* child : object.children()) {
        if (const Armature* found = first_armature(*child)) return found;
    }
    return nullptr;
}

/// Where one of `count` figures stands: in staggered ranks of two or three, from the back to the front.
Vec2 place_in_crowd(int index, int count) {
    constexpr Vec2 room{7, 11};
    const int abreast = count > 8 ? 3 : 2;
    const int ranks = (count + abreast - 1) / abreast;
    const int rank = index / abreast;
    const int file = index % abreast;
    const float rank_depth = std::min(3.f, room.y / ranks);
    const float across = (file + (rank % 2 == 0 ? 0.3f : 0.7f)) / abreast - 0.5f;
    const float back = (ranks - 1) / 2.f - rank - 0.3f * file;
    return {across * room.x, back * rank_depth};
}

}  // namespace

/// The zombies of a level, waiting beside the lawn while the player picks cards.
class Data_僵尸预览 final : public Component {
public:
    /// Each adds a child with that unit's figure, after any children written out.
    std::vector<const Template*> zombies;

    void start() override {
        for (int index = 0; index < std::ssize(zombies); ++index) add_figure(index);
        for (const Object* child : object().children()) {
            if (auto* armature = child->get<Armature>()) pose(*armature);
        }
    }

    FIELDS(Component, zombies)

private:
    void add_figure(int index) {
        const Handle record = zombies[index]->get<Data_单位主属性>();
        const Armature* original = first_armature(record->object());
        if (!original) return;
        Object& figure = world().create<Armature>(record->标签);
        figure.set_parent(&object());
        figure.set_local_position(place_in_crowd(index, static_cast<int>(zombies.size())));
        figure.set_scale({-1, 1});
        figure.get<Armature>()->figure = original->figure;
        figure.get<Armature>()->name = record->标签;
    }

    static void pose(Armature& armature) {
        if (armature.name == "普通小鬼" || armature.name == "深海巨尸") {
            armature.object().set_shown(false);
            log_debug("违规不展示！");
        } else {
            armature.play(armature.name == "铁栅门僵尸" ? "stand_zl0" : "stand0", /*count=*/0);
        }
    }
};

REGISTER_COMPONENT(Data_僵尸预览);

}  // namespace hedgerow
