#include "platform/scene/object.h"
#include "platform/settings/settings.h"

namespace hedgerow {

/// Forgets the chosen level when a level-choice screen starts.
class Data_关卡界面初始化 final : public Component {
public:
    void start() override { settings().erase("关卡"); }
};

/// A tip that is gone once it has been dismissed.
class Data_UI提示框 final : public Component {
public:
    void 销毁() { object().destroy(); }

    METHODS(Component, 销毁)
};

/// Shows its object only to a player who has not yet accepted the privacy terms.
class ConsentPrompt final : public Component {
public:
    void on_create() override { object().set_shown(settings().get_int("YinSi") != 1); }
};

REGISTER_COMPONENT(Data_关卡界面初始化);
REGISTER_COMPONENT(Data_UI提示框);
REGISTER_COMPONENT(ConsentPrompt);

}  // namespace hedgerow
