#include "platform/scene/object.h"

namespace hedgerow {

/// Passes the start and the end of its object's clip on to the parent.
class Data_子弹动画结束 final : public Component {
public:
    void 动画开始() { object().parent()->send("动画开始"); }
    void 动画结束() { object().parent()->send("动画结束"); }

    METHODS(Component, 动画开始, 动画结束)
};
REGISTER_COMPONENT(Data_子弹动画结束);

/// The sight of the shovel at work; the cell does the removing.
class BAI_铲子ai final : public Component {
public:
    void 动画结束() { object().destroy(); }

    METHODS(Component, 动画结束)
};
REGISTER_COMPONENT(BAI_铲子ai);

}  // namespace hedgerow
