#include "battlefield/cards_and_grid.h"
#include "battlefield/level_ui.h"
#include "platform/ui/popup_controls.h"

namespace hedgerow {

/// Offers the cards of one side in the sandbox, as battle cards that are ready at once.
class SandboxDrawer final : public Component {
public:
    Handle<Object> cards;
    /// What the side and the direction drop-downs are set to when the drawer is opened.
    int side_choice = 0;

    void open() {
        Mannger_UI管理器& ui = level_ui();
        ui.release_held_card();
        ui.clear_statistics();
        ui.沙盒数据栏_阵营->value = ui.沙盒数据栏_方向->value = side_choice;
        object().set_shown(true);
    }

    void on_create() override {
        for (Data_卡槽* card : cards_under(*cards)) {
            if (card->无法使用) card->unlock();
            card->模式_选卡框 = false;
            card->冷却_当前值 = card->冷却_上限值;
            card->enter_battle();
        }
    }

    FIELDS(Component, cards, side_choice)
    METHODS(Component, open)
};

REGISTER_COMPONENT(SandboxDrawer);

}  // namespace hedgerow
