#pragma once

#include <string>
#include <string_view>

#include "platform/animation/armature.h"

namespace hedgerow {

/// Plays one animation in front of the units and shots around it, until that raises "DEATH".
class TX_动画特效 : public Component {
public:
    Handle<Armature> Data_Arm;
    std::string 动画;

    virtual void 响应_事件响应(std::string_view event);

    void start() override;
    void update() override;

    FIELDS(Component, Data_Arm, 动画)
};

}  // namespace hedgerow
