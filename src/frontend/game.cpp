/*
 * Sets up the host, then the engine, and enters the loading scene, which goes on to scene 1, the
 * main menu.
 */
#include "frontend/game.h"

namespace hedgerow {
namespace {

constexpr const char* loading_scene = "场景_加载";
constexpr const char* main_menu_scene = "场景_主界面";

}  // namespace

Game::Game(const Library& library, const GameOptions& options)
    : host_(options.region),
      engine_(library, {loading_scene, main_menu_scene}, options.seed, options.profile) {
    engine_.enter_scene(loading_scene);
}

}  // namespace hedgerow
