/*
 * Passes requests for advertisements and account services to the host by method name, through one
 * component that lasts for the whole run. bridge() creates it under host_object_name. The requests
 * return nothing; the host answers by calling back.
 */
#include "frontend/ad_controller.h"

#include "platform/core/log.h"
#include "platform/host/host.h"
#include "platform/scene/world.h"

namespace hedgerow {

REGISTER_COMPONENT(ADController);
REGISTER_COMPONENT(EnabledAD);

namespace {

void ask_host(std::string_view method, std::string_view log_line) {
    write_debug_line(log_line);
    host().call(method);
}

}  // namespace

ADController& ADController::bridge() {
    if (!instance) {
        log_debug("初始化");
        Object& object = world().create<ADController>(host_object_name);
        object.persist();
        instance = object.get<ADController>();
    }
    return *instance;
}

// Only asks the host; the program's own request to quit is made in QuitCallBack().
void ADController::Quit() {
    ask_host("QuitM", "退出");
}

void ADController::ChaPing() {
    ask_host("ChaPing", "一个普通的插屏");
}

void ADController::NoBlackCha1() {
    ask_host("NoBlackCha1", "一个普通的插屏");
}

void ADController::NoBlackCha2() {
    ask_host("NoBlackCha2", "一个普通的插屏");
}

// ShieldAddress stays false until ShiledCallBack() brings an answer other than "1".
void ADController::ShieldInit() {
    host().call("ShieldInit");
}

void ADController::KeFu() {
    ask_host("KeFu", "联系客服");
}

void ADController::YinSi() {
    ask_host("YinSi", "隐私政策");
}

void ADController::ZhuXiaoZhangHu() {
    ask_host("ZhuXiao", "注销账户");
}

void ADController::OnPanelCha() {
    ask_host("OnPanelCha", "面板插屏");
}

void ADController::InGameCha() {
    ask_host("InGameCha", "游戏中的插屏");
}

void ADController::CoinGameVideo() {
    ask_host("CoinGameVideo", "Coin视频广告");
}

void ADController::BlackGameVideo() {
    // The host's method is named differently here, so renaming either side alone would break the
    // pair.
    ask_host("BoosterGameVideo", "Booster视频广告");
}

void ADController::QuitCallBack() {
    world().request_quit();
}

}  // namespace hedgerow
