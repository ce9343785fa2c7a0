#pragma once

#include <string>
#include <vector>

#include "platform/ui/widgets.h"

namespace hedgerow {

/// Sells the locked plants for coins. The first shop outlives its scene and serves all later ones.
class ShopManager final : public Component {
public:
    static inline Handle<ShopManager> instance;
    /// The plants' unit templates; this and the other lists go by plant index.
    std::vector<const Template*> data_s;
    Handle<Text> Coin_text;
    std::vector<int> plantprice{100, 150, 150, 150, 200, 300, 300, 300};
    std::vector<std::string> info;
    /// The first child of each shows until the plant is bought, the second from then on.
    std::vector<Handle<Object>> buyState;
    Handle<Object> ShopContent;
    /// A level's plant cards.
    Handle<Object> KaCaoKuangJi;
    Handle<Object> InfoPanel;
    Handle<Text> Info_txt;
    Handle<Object> No_coin;
    /// The shelf gets one copy of the offer for each plant, and `buyState` its entries from them.
    Handle<Object> shelf;
    const Template* offer = nullptr;
    const Clip* coin_sound = nullptr;
    const Clip* refusal_sound = nullptr;

    void ShowShopPanel();
    void UpdateUiPanel();
    void ShowInfoPanel(int index);
    /// Buys the plant.
    void LockPlant(int index);
    void AddCoinVideo();
    /// Called by the host.
    void CoinCallBack();
    void CloseNoCoin() { No_coin->set_shown(false); }

    void on_create() override;
    void start() override;

    FIELDS(Component, data_s, Coin_text, plantprice, info, buyState, ShopContent, KaCaoKuangJi, InfoPanel,
           Info_txt, No_coin, shelf, offer, coin_sound, refusal_sound)
    METHODS(Component, ShowShopPanel, UpdateUiPanel, ShowInfoPanel, LockPlant, AddCoinVideo, CoinCallBack,
            CloseNoCoin)

private:
    void add_offer(int index);
    void show_coins();
    void set_locked(int index, bool locked);
};

}  // namespace hedgerow
