#include "frontend/ad_controller.h"
#include "platform/scene/world.h"

namespace hedgerow {

/// Asks the host for the region and, without waiting for the answer, goes on to the main menu.
class Loading final : public Component {
public:
    void start() override {
        ADController::bridge().ShieldInit();
        call_after(0.5f, [this] { LoadMain(); });
    }

    void LoadMain() { world().load_scene(main_menu_index); }

    METHODS(Component, LoadMain)

private:
    static constexpr int main_menu_index = 1;
};

REGISTER_COMPONENT(Loading);

}  // namespace hedgerow
