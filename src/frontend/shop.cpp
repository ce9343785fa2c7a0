/*
 * Sells plants for stored coins. A purchase is kept in two places: the setting named by
 * purchase_key, and the lock flag in the plant's template record, which the cards read. on_create
 * derives the flags from the settings, start builds an offer tile for each plant, and a purchase
 * ends in UpdateUiPanel. The lists share the plant index, and so do the stored purchases, so a
 * change of order would assign them to other plants.
 */
#include "frontend/shop.h"

#include "battlefield/messaging.h"
#include "battlefield/unit_record.h"
#include "frontend/ad_controller.h"
#include "frontend/coins.h"
#include "frontend/unit_facts.h"
#include "platform/core/log.h"
#include "platform/scene/world.h"

namespace hedgerow {
namespace {

constexpr int coins_per_video = 100;

std::string purchase_key(int index) {
    return fmt::format("shop{}", index);
}

bool bought(int index) {
    return settings().get_int(purchase_key(index)) == 1;
}

// The lists can differ in length, so an index is checked against each list that a caller is about
// to read.
template <class List>
bool has_entry(const List& list, int index) {
    return index >= 0 && index < std::ssize(list);
}

}  // namespace

/// Lets a button of any scene open the shop.
class ToShowPanel final : public Component {
public:
    void ShowPanel() { ShopManager::instance->ShowShopPanel(); }

    METHODS(Component, ShowPanel)
};

REGISTER_COMPONENT(ShopManager);
REGISTER_COMPONENT(ToShowPanel);

void ShopManager::on_create() {
    if (!instance) {
        instance = this;
        object().persist();
    }
    // Before any start: the cards of this very scene read the locks in theirs.
    for (int index = 0; index < std::ssize(data_s); ++index) set_locked(index, !bought(index));
}

void ShopManager::start() {
    show_coins();
    for (int index = 0; index < std::ssize(data_s); ++index) add_offer(index);
}

// Must run in index order: emplace_back puts the tile's state at the next place in buyState, and
// that place has to equal the plant's index.
void ShopManager::add_offer(int index) {
    const Unit& plant = record_of(*data_s[index]);
    const Object& tile = world().spawn_child(*offer, *shelf);
    tile.find("portrait")->get<Image>()->picture = portrait_of(plant);
    tile.find("plant_name")->get<Text>()->text = plant.标签;
    tile.find("price")->get<Text>()->text = std::to_string(plantprice.at(index));
    buyState.emplace_back(tile.find("state"));

    const auto bind = [&](const std::string& name, const char* method) {
        Object& button = *tile.find(name);
        // Done after the lookup, which needs the plain name; 购买 becomes 购买_ followed by the
        // plant's label.
        button.set_name(name + "_" + plant.标签);
        button.get<Button>()->on_click = {{&object(), method, std::to_string(index)}};
    };
    bind("购买", "LockPlant");
    bind("介绍", "ShowInfoPanel");
}

void ShopManager::ShowShopPanel() {
    ShopContent->set_shown(true);
    UpdateUiPanel();
}

void ShopManager::UpdateUiPanel() {
    show_coins();
    for (int index = 0; index < std::ssize(buyState); ++index) {
        buyState[index]->children().at(0)->set_shown(!bought(index));
        buyState[index]->children().at(1)->set_shown(bought(index));
    }
    // The first shop persists and can meet the cards of a later scene, so an empty handle is
    // looked up here. Without such cards there are no locks to refresh.
    if (!KaCaoKuangJi) KaCaoKuangJi = world().find("卡槽框集植物");
    if (!KaCaoKuangJi) return;
    // A card drops its lock when it is enabled anew. Cards that the level has put away stay away.
    const bool shown = KaCaoKuangJi->shown();
    KaCaoKuangJi->set_shown(false);
    KaCaoKuangJi->set_shown(shown);
    CloseNoCoin();
}

void ShopManager::ShowInfoPanel(int index) {
    if (!has_entry(info, index)) return log_error("the shop has no text for plant {}", index);
    Info_txt->text = info[index];
    InfoPanel->set_shown(true);
}

// At a price of 150, a player with 200 coins keeps 50. One with 120 is refused and sees a notice
// that closes after 2 seconds.
void ShopManager::LockPlant(int index) {
    if (!has_entry(plantprice, index) || !has_entry(data_s, index))
        return log_error("the shop has no plant {}", index);
    const int price = plantprice[index];
    if (stored_coins() < price) {
        log_debug("缺钱！{}:::{}", stored_coins(), price);
        No_coin->set_shown(true);
        输出::输出_音效(refusal_sound);
        return call_after(2, [this] { CloseNoCoin(); });
    }
    log_debug("可以购买");
    set_locked(index, false);
    settings().set_int(purchase_key(index), 1);
    // The price check above keeps the total from falling below 0. The panel is refreshed
    // afterwards so that it shows the new total.
    add_coins(-price);
    输出::输出_音效(coin_sound);
    UpdateUiPanel();
}

// Pays nothing itself; the coins are added in CoinCallBack.
void ShopManager::AddCoinVideo() {
    ADController::bridge().CoinGameVideo();
}

void ShopManager::CoinCallBack() {
    add_coins(coins_per_video);
    输出::输出_音效(coin_sound);
    UpdateUiPanel();
}

void ShopManager::show_coins() {
    Coin_text->text = std::to_string(stored_coins());
}

// Writes to the template's own record, not to a copy, so everything that reads this template sees
// the flag.
void ShopManager::set_locked(int index, bool locked) {
    record_of(*data_s[index]).未解锁 = locked;
}

}  // namespace hedgerow
