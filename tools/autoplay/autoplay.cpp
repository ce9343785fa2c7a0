#include "autoplay/autoplay.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "autoplay/plans.h"
#include "battlefield/cards_and_grid.h"
#include "battlefield/game_manager.h"
#include "battlefield/level_ui.h"
#include "battlefield/spawner.h"
#include "battlefield/sun.h"
#include "driver/driver.h"
#include "driver/refusal.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/painter.h"
#include "platform/scene/world.h"
#include "platform/settings/settings.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/widgets.h"

namespace hedgerow::autoplay {
namespace {

/// Two taps a second, at most.
constexpr float tap_spacing = 0.5f;
/// A basic walker's health above the point where it loses its head: the measure of a threat.
constexpr float walker_health = 200;
/// How far a walker comes while a mine arms itself, and a little more.
constexpr float arming_walk = 9;
/// How long the player stays away from a cell that turned its card down.
constexpr float refusal_memory = 10;

/// One cell, counted from the house's side.
struct Spot {
    int row = 0;
    int column = 0;
    auto operator<=>(const Spot&) const = default;
};

/// A zombie as the player sees it: where it is and roughly how much it takes to stop it.
struct Foe {
    int row;
    float depth;  ///< How far from the house's column, along the row.
    float weight;
    bool on_the_ground;  ///< What a mine can catch.
    bool from_behind;    ///< It came in by the house and walks away from it.
};

/// What stands in a cell.
struct Occupants {
    const Unit* plant = nullptr;  ///< An ordinary plant.
    bool pad = false;
};

/// The lawn at one moment, as the screen shows it.
class View {
public:
    View() {
        std::set<float> xs;
        std::set<float, std::greater<>> ys;
        for (Object* cell : world().tagged("地图格子")) {
            xs.insert(cell->position().x);
            ys.insert(cell->position().y);
        }
        xs_.assign(xs.begin(), xs.end());
        ys_.assign(ys.begin(), ys.end());
        for (Object* cell : world().tagged("地图格子")) {
            const auto* data = cell->get<Data_地图格子>();
            if (!data) continue;
            direction_ = data->方向 < 0 ? -1 : 1;
            cells_[spot_at(cell->position())] = data;
        }
        for (const auto& object : world().objects()) {
            const Unit* unit = object->get<Unit>();
            if (!unit || object->doomed() || !object->active() || object->tag() != unit_tag) continue;
            if (unit->判断_阵营 == plant_side) {
                see_plant(*unit);
            } else if (unit->判断_阵营 == zombie_side) {
                see_zombie(*unit);
            }
        }
    }

    int rows() const { return static_cast<int>(ys_.size()); }
    int columns() const { return static_cast<int>(xs_.size()); }
    bool empty() const { return cells_.empty(); }

    const Data_地图格子* cell(Spot spot) const {
        const auto found = cells_.find(spot);
        return found == cells_.end() ? nullptr : found->second;
    }
    bool water(Spot spot) const { return cell(spot) && cell(spot)->格子类型_水中可放置; }
    const Occupants& at(Spot spot) const {
        static const Occupants nobody;
        const auto found = occupants_.find(spot);
        return found == occupants_.end() ? nobody : found->second;
    }
    /// The screen's row and column of the cell.
    std::pair<int, int> on_screen(Spot spot) const {
        return {spot.row, direction_ > 0 ? spot.column : columns() + 1 - spot.column};
    }
    float depth_of(Spot spot) const { return (spot.column - 1) * column_width(); }
    float column_width() const { return xs_.size() > 1 ? xs_[1] - xs_[0] : 2.5f; }

    const std::vector<Foe>& foes() const { return foes_; }
    /// The plants of that role in a row.
    int count(int row, Role role) const {
        return static_cast<int>(std::ranges::count_if(plants_, [&](const auto& plant) {
            return plant.first.row == row && role_of(plant.second->标签) == role;
        }));
    }
    int count_shooting_back(int row) const {
        return static_cast<int>(std::ranges::count_if(plants_, [&](const auto& plant) {
            return plant.first.row == row && shoots_back(plant.second->标签);
        }));
    }
    int count(std::string_view label) const {
        return static_cast<int>(
            std::ranges::count_if(plants_, [&](const auto& plant) { return plant.second->标签 == label; }));
    }
    /// How far the row's plants reach towards the zombies, mines aside; -1 for a row without any.
    float front(int row) const {
        float front = -1;
        for (const auto& [spot, plant] : plants_) {
            if (spot.row == row && role_of(plant->标签) != Role::mine)
                front = std::max(front, depth_of(spot));
        }
        return front;
    }
    /// The farthest plant of that role in the row, or -1.
    float farthest(int row, Role role) const {
        float farthest = -1;
        for (const auto& [spot, plant] : plants_) {
            if (spot.row == row && role_of(plant->标签) == role)
                farthest = std::max(farthest, depth_of(spot));
        }
        return farthest;
    }
    float threat(int row) const {
        float sum = 0;
        for (const Foe& foe : foes_) {
            if (foe.row == row) sum += foe.weight;
        }
        return sum;
    }
    /// The nearest zombie in the row, or none.
    std::optional<float> nearest(int row) const {
        std::optional<float> nearest;
        for (const Foe& foe : foes_) {
            if (foe.row == row && (!nearest || foe.depth < *nearest)) nearest = foe.depth;
        }
        return nearest;
    }
    Vec2 world_point(int row, float depth) const {
        return {xs_[direction_ > 0 ? 0 : xs_.size() - 1] + direction_ * depth, ys_[row - 1]};
    }

private:
    Spot spot_at(Vec2 point) const {
        const auto nearest = [](const auto& values, float value) {
            int best = 0;
            for (int i = 1; i < std::ssize(values); ++i) {
                if (std::abs(values[i] - value) < std::abs(values[best] - value)) best = i;
            }
            return best + 1;
        };
        const int column = nearest(xs_, point.x);
        return {nearest(ys_, point.y), direction_ > 0 ? column : columns() + 1 - column};
    }
    float depth_at(float x) const { return (x - xs_[direction_ > 0 ? 0 : xs_.size() - 1]) * direction_; }

    void see_plant(const Unit& plant) {
        if (!plant.判断_占据格子 || xs_.empty()) return;
        const Spot spot = spot_at(plant.object().position() + Vec2{0, 0.5f});
        Occupants& here = occupants_[spot];
        if (plant.底座_水承载 || plant.种植判断_底座) here.pad = true;
        if (plant.种植判断_普通) {
            here.plant = &plant;
            plants_.emplace_back(spot, &plant);
        }
    }

    void see_zombie(const Unit& zombie) {
        if (zombie.生命值_当前值 <= zombie.生命值_临界值 || xs_.empty()) return;
        const Vec2 at = zombie.object().position();
        const Vec2 seen = Camera::world_to_screen()(at);
        if (seen.x < 0 || seen.x > screen_size.x) return;
        const int row = zombie.判断_行 >= 1 && zombie.判断_行 <= rows() ? zombie.判断_行
                                                                        : spot_at(at + Vec2{0, 0.9f}).row;
        const float health = zombie.生命值_当前值 - zombie.生命值_临界值 + std::max(0.0f, zombie.防具_当前值);
        const bool on_the_ground = zombie.判断_碰撞类型 == 地面 || zombie.判断_碰撞类型 == 低矮;
        const bool from_behind = zombie.判断_前进方向 * direction_ > 0;
        foes_.push_back(
            {row, depth_at(at.x), std::max(0.25f, health / walker_health), on_the_ground, from_behind});
    }

    std::vector<float> xs_;
    std::vector<float> ys_;
    int direction_ = 1;
    std::map<Spot, const Data_地图格子*> cells_;
    std::map<Spot, Occupants> occupants_;
    std::vector<std::pair<Spot, const Unit*>> plants_;
    std::vector<Foe> foes_;
};

/// A card to play on a cell.
struct Move {
    Data_卡槽* card;
    Spot spot;
};

class Player {
public:
    Player(Driver& driver, Style style, float longest) : driver_(driver), style_(style), longest_(longest) {}

    Outcome play() {
        if (!Mannger_UI管理器::GetMannger) refuse("'{}' is not a level", world().scene_name());
        const Lawn lawn{.day = game_manager().游戏属性_白天, .water = has_water()};
        plan_ = style_ == Style::naive ? &naive_plan() : &plan_for(settings().get_string("关卡"), lawn);
        if (!level_ui().开始战斗) choose_cards();
        while (!over() && game_speed() == 0) frame();
        speed_up();
        while (!over()) {
            if (battle_ >= longest_) return {Result::timeout, battle_, taps_};
            wait_for_turn();
            if (over()) break;
            if (!take_turn()) idle(6);
        }
        return {won() ? Result::won : Result::lost, battle_, taps_};
    }

private:
    // Time and taps.

    void frame() {
        const float speed = game_speed();
        driver_.run_frames();
        count_frame(speed);
    }
    void idle(int frames) {
        for (int i = 0; i < frames && !over(); ++i) frame();
    }
    void count_frame(float speed) {
        // Before the battle and while it stands still, the player's own time goes on.
        clock_ += frame_time * (speed > 0 ? speed : 1);
        if (level_ui().开始战斗) battle_ += frame_time * speed;
    }
    void wait_for_turn() {
        while (clock_ < next_tap_ && !over()) frame();
    }
    /// Every tap waits for its turn and comes through here.
    template <class Tapping>
    void tap_with(Tapping&& tapping) {
        wait_for_turn();
        if (over()) return;
        const float speed = game_speed();
        tapping();
        count_frame(speed);
        next_tap_ = clock_ + tap_spacing;
        ++taps_;
    }
    void tap_at(Vec2 screen_point) {
        tap_with([&] { driver_.tap_at(screen_point); });
    }
    void tap(const Object& widget) { tap_at(scroll_into_view(widget)); }
    void tap(const View& view, Spot spot) {
        const auto [row, column] = view.on_screen(spot);
        tap_with([&] { driver_.tap(row, column); });
    }

    static bool over() { return !Mannger_UI管理器::GetMannger || level_ui().游戏结束; }
    static bool won() {
        if (!Mannger_UI管理器::GetMannger || !level_ui().UI_刷怪器) return false;
        const Data_刷怪器& spawner = *level_ui().UI_刷怪器;
        const auto shown = [](const Handle<Object>& panel) { return panel && panel->shown(); };
        return shown(spawner.UI_胜利面板) || shown(spawner.UI_胜利面板_无尽);
    }
    static bool has_water() {
        const auto cells = world().tagged("地图格子");
        return std::ranges::any_of(cells, [](const Object* cell) {
            const auto* data = cell->get<Data_地图格子>();
            return data && data->格子类型_水中可放置;
        });
    }

    // Before the battle.

    static std::vector<Data_卡槽*> offered_cards() {
        std::vector<Data_卡槽*> cards;
        for (const auto& object : world().objects()) {
            auto* card = object->get<Data_卡槽>();
            if (card && card->模式_选卡框 && object->active() && card->kind()) cards.push_back(card);
        }
        return cards;
    }
    static bool bar_full() {
        return std::ranges::all_of(level_ui().UI_卡牌框集, [](const auto& slot) { return slot->资源_单位; });
    }

    void choose_cards() {
        const std::vector<Data_卡槽*> offered = offered_cards();
        const auto pick = [&](Data_卡槽* card) {
            if (bar_full() || card->选中 || card->kind()->未解锁) return;
            tap(card->object());
        };
        for (std::string_view label : plan_->deck) {
            const auto card = std::ranges::find_if(offered, [&](Data_卡槽* c) { return c->places(label); });
            if (card != offered.end()) pick(*card);
        }
        // The bar has to be full before the battle begins; what the plan does not name stays unplayed.
        for (Data_卡槽* card : offered) pick(card);
        if (!bar_full()) refuse("there are not enough cards to fill the bar");
        tap(level_ui().开始战斗按钮->object());
        for (int frames = 0; frames < 600 && !level_ui().开始战斗; ++frames) frame();
        if (!level_ui().开始战斗) refuse("the battle did not begin");
    }

    void speed_up() {
        for (const WidgetInfo& widget : visible_widgets()) {
            if (widget.name == "加速" && widget.enabled) return tap(*widget.object);
        }
    }

    // In the battle.

    /// Makes at most one tap, and tells whether it did.
    bool take_turn() {
        if (style_ == Style::idle) return false;
        const View view;
        if (view.empty()) return false;
        if (std::optional<Move> move = choose_move(view)) {
            play(*move);
            return true;
        }
        return collect_sun();
    }

    std::optional<Move> choose_move(const View& view) {
        if (plan_->reacts) {
            if (auto move = bomb(view)) return move;
            if (auto move = crush(view)) return move;
        }
        if (plan_->reacts) {
            if (auto move = mine(view)) return move;
        }
        if (auto move = guard_open_row(view)) return move;
        if (auto move = guard_the_rear(view)) return move;
        if (plan_->reacts) {
            if (auto move = wall(view)) return move;
        }
        return next_step(view);
    }

    /// Card, then cell; a card that the cell turns down is put back.
    void play(const Move& move) {
        tap(move.card->object());
        if (over() || level_ui().全局_当前选择卡槽 != move.card) return;
        tap(View(), move.spot);
        if (!over() && level_ui().全局_当前选择卡槽 == move.card) {
            refused_[{move.card->kind()->标签, move.spot}] = clock_ + refusal_memory;
            tap(move.card->object());
        }
    }

    bool collect_sun() {
        for (Data_阳光* sun : suns()) {
            const Vec2 point = Camera::world_to_screen()(sun->object().position());
            if (point.x < 0 || point.y < 0 || point.x > screen_size.x || point.y > screen_size.y) continue;
            const Object* under = widget_at(point);
            if (under && under->tag() != "地图格子") continue;
            tap_at(point);
            return true;
        }
        return false;
    }
    static std::vector<Data_阳光*> suns() {
        std::vector<Data_阳光*> found;
        for (Object* object : world().tagged("阳光")) {
            auto* sun = object->get<Data_阳光>();
            if (sun && sun->从天而降 && !sun->拾取状态 && !object->doomed()) found.push_back(sun);
        }
        return found;
    }

    // Cards.

    /// The ready card of the bar that places that plant.
    static Data_卡槽* ready_card(std::string_view label) {
        for (const Handle<Data_卡槽>& slot : level_ui().UI_卡牌框集) {
            if (slot && slot->places(label) && slot->ready() && !slot->无法使用) return slot.get();
        }
        return nullptr;
    }
    /// Ready cards of the role, in the plan's order of the deck.
    std::vector<Data_卡槽*> ready_cards(Role role) const {
        std::vector<Data_卡槽*> cards;
        for (std::string_view label : plan_->deck) {
            if (role_of(label) != role) continue;
            if (Data_卡槽* card = ready_card(label)) cards.push_back(card);
        }
        return cards;
    }
    /// Whether the player expects the card to take the cell, going by what it shows.
    bool fits(const View& view, const Data_卡槽& card, Spot spot) const {
        if (!view.cell(spot)) return false;
        const auto refused = refused_.find({card.kind()->标签, spot});
        if (refused != refused_.end() && refused->second > clock_) return false;
        const Occupants& here = view.at(spot);
        if (card.种植_底座) return view.water(spot) && !here.pad;
        if (here.plant) return false;
        return !view.water(spot) || here.pad || card.种植_水中单位;
    }
    /// The card itself where it fits, else a pad first where that makes room for it.
    std::optional<Move> onto(const View& view, Data_卡槽* card, Spot spot) const {
        if (!card) return {};
        if (fits(view, *card, spot)) return Move{card, spot};
        if (!view.water(spot) || view.at(spot).pad || view.at(spot).plant) return {};
        for (Data_卡槽* pad : ready_cards(Role::pad)) {
            if (fits(view, *pad, spot)) return Move{pad, spot};
        }
        return {};
    }

    // Answers to threats.

    /// An instant bomb on a crowd, or on anything that has come through.
    std::optional<Move> bomb(const View& view) const {
        for (Data_卡槽* card : ready_cards(Role::bomb)) {
            const float reach = card->kind()->攻击_范围;
            std::optional<Move> best;
            float best_weight = 0;
            for (int row = 1; row <= view.rows(); ++row) {
                for (int column = 1; column <= view.columns(); ++column) {
                    const Spot spot{row, column};
                    const Vec2 centre = view.world_point(row, view.depth_of(spot));
                    float weight = 0;
                    for (const Foe& foe : view.foes()) {
                        const Vec2 at = view.world_point(foe.row, foe.depth);
                        if (std::abs(at.x - centre.x) <= reach && std::abs(at.y - centre.y) <= reach)
                            weight += foe.weight * (breaking_through(view, foe) ? 3 : 1);
                    }
                    if (weight <= best_weight) continue;
                    if (auto move = onto(view, card, spot); move && move->card == card) {
                        best = move;
                        best_weight = weight;
                    }
                }
            }
            if (best && best_weight >= 6) return best;
        }
        return {};
    }

    /// A crusher beside a strong zombie that has reached the plants.
    std::optional<Move> crush(const View& view) const {
        for (Data_卡槽* card : ready_cards(Role::crusher)) {
            for (const Foe& foe : view.foes()) {
                if (!breaking_through(view, foe) && !(foe.weight >= 3 && near_front(view, foe))) continue;
                const int column = static_cast<int>(std::lround(foe.depth / view.column_width())) + 1;
                for (int at : {column, column - 1}) {
                    if (at < 1 || at > view.columns()) continue;
                    if (auto move = onto(view, card, {foe.row, at}); move && move->card == card) return move;
                }
            }
        }
        return {};
    }

    /// A mine in the path of the nearest zombie of a row that its shooters cannot hold, so far ahead of it
    /// that the mine is armed when the zombie arrives.
    std::optional<Move> mine(const View& view) const {
        for (Data_卡槽* card : ready_cards(Role::mine)) {
            std::vector<const Foe*> nearest(view.rows() + 1, nullptr);
            for (const Foe& foe : view.foes()) {
                if (foe.row < 1 || foe.row > view.rows()) continue;
                if (!nearest[foe.row] || foe.depth < nearest[foe.row]->depth) nearest[foe.row] = &foe;
            }
            for (int row = 1; row <= view.rows(); ++row) {
                const Foe* foe = nearest[row];
                if (!foe || !foe->on_the_ground || view.count(row, Role::mine) > 0) continue;
                if (view.count(row, Role::shooter) > 0 &&
                    view.threat(row) < 2 * view.count(row, Role::shooter))
                    continue;
                const float ahead = foe->depth - arming_walk;
                for (int column = std::min(view.columns() - 2, 6); column >= 2; --column) {
                    const Spot spot{row, column};
                    if (view.depth_of(spot) > ahead || view.depth_of(spot) <= view.front(row)) continue;
                    if (auto move = onto(view, card, spot); move && move->card == card) return move;
                }
            }
        }
        return {};
    }

    /// A shooter in a row that zombies walk down and nothing shoots in.
    std::optional<Move> guard_open_row(const View& view) const {
        std::vector<int> rows;
        for (int row = 1; row <= view.rows(); ++row) {
            if (!view.nearest(row) || view.count(row, Role::shooter) > 0) continue;
            // A mine holds the row for now, unless the zombie is near the house already.
            if (view.count(row, Role::mine) > 0 && *view.nearest(row) > 4 * view.column_width()) continue;
            rows.push_back(row);
        }
        std::ranges::sort(rows, [&](int a, int b) { return *view.nearest(a) < *view.nearest(b); });
        for (const Step& step : plan_->build) {
            if (role_of(step.plant) != Role::shooter) continue;
            Data_卡槽* card = ready_card(step.plant);
            if (!card) continue;
            for (int row : rows) {
                for (int column = step.nearest_column; column <= step.farthest_column; ++column) {
                    if (auto move = onto(view, card, {row, column})) return move;
                }
            }
        }
        return {};
    }

    /// A plant that shoots both ways, by the house, in a row that zombies enter from the house's side.
    std::optional<Move> guard_the_rear(const View& view) const {
        for (Data_卡槽* card : ready_cards(Role::shooter)) {
            if (!shoots_back(card->kind()->标签)) continue;
            for (const Foe& foe : view.foes()) {
                if (!foe.from_behind || view.count_shooting_back(foe.row) > 0) continue;
                for (int column = 2; column <= 4; ++column) {
                    if (auto move = onto(view, card, {foe.row, column})) return move;
                }
            }
        }
        return {};
    }

    /// A wall ahead of the shooters of a row that a zombie is coming down.
    std::optional<Move> wall(const View& view) const {
        for (Data_卡槽* card : ready_cards(Role::wall)) {
            std::optional<Move> best;
            float best_threat = 0.9f;
            for (int row = 1; row <= view.rows(); ++row) {
                const std::optional<float> nearest = view.nearest(row);
                const float front = view.front(row);
                if (!nearest || front < 0 ||
                    view.farthest(row, Role::wall) > view.farthest(row, Role::shooter))
                    continue;
                const float threat = view.threat(row) - 0.5f * view.count(row, Role::shooter);
                if (*nearest - front > 4 * view.column_width() || threat <= best_threat) continue;
                const int column = static_cast<int>(std::lround(front / view.column_width())) + 2;
                if (column > view.columns() || view.depth_of({row, column}) + 1 > *nearest) continue;
                if (auto move = onto(view, card, {row, column})) {
                    best = move;
                    best_threat = threat;
                }
            }
            if (best) return best;
        }
        return {};
    }

    static bool near_front(const View& view, const Foe& foe) {
        return foe.depth - view.front(foe.row) < 1.5f * view.column_width();
    }
    /// It is among the plants already, or has none left in its way.
    static bool breaking_through(const View& view, const Foe& foe) {
        return foe.depth < view.front(foe.row) + 0.5f * view.column_width() ||
               foe.depth < 2 * view.column_width();
    }

    // The build order.

    /// The first step that can be taken. A step whose card is still cooling down keeps its price back from
    /// the steps after it, unless there is no room for it.
    std::optional<Move> next_step(const View& view) const {
        int kept = 0;
        for (const Step& step : plan_->build) {
            if (view.count(step.plant) >= step.count) continue;
            Data_卡槽* card = nullptr;
            for (const Handle<Data_卡槽>& slot : level_ui().UI_卡牌框集) {
                if (slot && slot->places(step.plant)) card = slot.get();
            }
            if (!card) continue;                                           // not in the bar
            if (level_ui().资源_阳光 < kept + card->资源_价格) return {};  // saving up for it
            std::optional<Move> move =
                place(view, step, card, /*ready=*/card->冷却_当前值 >= card->冷却_上限值);
            if (move && move->card) return move;
            if (move) kept += card->资源_价格;
        }
        return {};
    }

    /// Where a step's plant goes: producers fill the columns by the house, others go first to the rows that
    /// need them most.
    std::optional<Move> place(const View& view, const Step& step, Data_卡槽* card, bool ready) const {
        std::optional<Move> move = place(view, step, card);
        if (move && !ready && move->card == card) move->card = nullptr;
        return move;
    }
    std::optional<Move> place(const View& view, const Step& step, Data_卡槽* card) const {
        const Role role = role_of(step.plant);
        std::vector<int> rows = middle_out(view.rows());
        if (role != Role::producer) {
            std::ranges::stable_sort(rows, [&](int a, int b) {
                const auto need = [&](int row) { return view.threat(row) - 1.5f * view.count(row, role); };
                return need(a) > need(b);
            });
        }
        if (role == Role::producer) {
            for (int column = step.nearest_column; column <= step.farthest_column; ++column) {
                for (int row : rows) {
                    if (auto move = onto(view, card, {row, column})) return move;
                }
            }
            return {};
        }
        for (int row : rows) {
            for (int column = step.nearest_column; column <= step.farthest_column; ++column) {
                if (auto move = onto(view, card, {row, column})) return move;
            }
        }
        return {};
    }

    static std::vector<int> middle_out(int rows) {
        std::vector<int> order;
        const int middle = (rows + 1) / 2;
        order.push_back(middle);
        for (int step = 1; std::ssize(order) < rows; ++step) {
            if (middle - step >= 1) order.push_back(middle - step);
            if (middle + step <= rows) order.push_back(middle + step);
        }
        return order;
    }

    Driver& driver_;
    Style style_;
    float longest_;
    const Plan* plan_ = nullptr;
    float clock_ = 0;
    float next_tap_ = 0;
    float battle_ = 0;
    int taps_ = 0;
    std::map<std::pair<std::string, Spot>, float> refused_;
};

}  // namespace

Outcome play(Driver& driver, Style style, float longest) {
    return Player(driver, style, longest).play();
}

}  // namespace hedgerow::autoplay
