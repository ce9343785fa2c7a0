#pragma once

#include <optional>

#include "platform/scene/object.h"

namespace hedgerow {

class Mannger_UI管理器 final : public Component {
public:
    static inline Handle<Mannger_UI管理器> GetMannger;

    bool 游戏结束 = false;
    bool 沙盒模式 = false;
    std::string 挑战关卡标签;
    int 资源_阳光 = 0;

    void 游戏失败() {}
    std::optional<Vec2> sun_counter_position() const { return {}; }
    void count_bite_kill() {}
};

}  // namespace hedgerow
