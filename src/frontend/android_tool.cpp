/*
 * Opens the more-games page through the host and runs the action stored for a kind of
 * advertisement when the host reports success. MoreGame() relies on the host pointer that
 * on_create() sets.
 */
#include "frontend/android_tool.h"

#include <array>

#include "frontend/ad_controller.h"
#include "platform/core/log.h"
#include "platform/scene/world.h"

namespace hedgerow {

REGISTER_COMPONENT(AndroidTool);

namespace {

constexpr std::array<std::string_view, 7> names_of(AndroidToolEnum) {
    return {"Splash", "Banner", "Interstitial", "Native", "FullScreenVideo", "RewardVideo", "Other"};
}

constexpr auto kind_names = names_of(AndroidToolEnum{});

}  // namespace

AndroidTool& AndroidTool::single() {
    if (!_single) {
        Object& object = world().create<AndroidTool>(host_object_name);
        object.persist();
        _single = object.get<AndroidTool>();
    }
    return *_single;
}

void AndroidTool::on_create() {
    // Empty slots let AdSuccessCallBack() tell a known kind without an action from a number that
    // is no kind.
    for (int kind = 0; kind < std::ssize(kind_names); ++kind) actions[kind] = nullptr;
    jc = host;
    jo = &jc();
}

void AndroidTool::MoreGame() {
    log_debug("更多精彩");
    jo->call("MoreGame");
}

void AndroidTool::AdSuccessCallBack(const std::string& iStr) {
    // 5 finds the slot of RewardVideo; 7 finds none.
    const auto slot = actions.find(whole_number_argument(iStr));
    if (slot == actions.end()) return log_error("no kind of advertisement has the number {}", iStr);
    if (!slot->second) return log_error("此委托没有数据{0}", kind_names[slot->first]);
    slot->second();
}

}  // namespace hedgerow
