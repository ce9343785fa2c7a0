/*
 * Places children in a grid and scrolls a child that is taller than its view. Positions are those
 * of centres, measured from the parent's centre with y upwards, hence the many halves.
 * `ScrollView::scroll_by` resizes, lays out and moves the content; `drag` and `reveal` work out an
 * amount for it.
 */
#include "platform/ui/containers.h"

#include <algorithm>

#include "platform/graphics/camera.h"
#include "platform/ui/hit_test.h"

namespace hedgerow {

REGISTER_COMPONENT(Grid);
REGISTER_COMPONENT(ScrollView);

namespace {

constexpr float bar_width = 8;
/// The strip along a view's right edge that is kept for its bar.
constexpr float bar_lane = 16;

bool takes_a_cell(const Object* child) {
    return child->shown() && !child->doomed();
}

}  // namespace

int Grid::column_count() const {
    if (columns > 0) return columns;
    // Columns have one gap fewer than cells, so a gap is added before dividing: width 500, padding
    // 10, cells of 100 and gaps of 20 give 500 / 120, thus 4.
    return std::max(1, truncated((object().size.x - padding.x * 2 + spacing.x) / (cell.x + spacing.x)));
}

float Grid::height() const {
    const int across = column_count();
    // Rounds up: 7 children in 3 columns make (7 + 2) / 3 = 3 rows.
    const int rows =
        (static_cast<int>(std::ranges::count_if(object().children(), takes_a_cell)) + across - 1) / across;
    return rows * cell.y + std::max(0, rows - 1) * spacing.y + padding.y * 2;
}

void Grid::lay_out() {
    const int across = column_count();
    const Vec2 pitch = cell + spacing;
    const Vec2 to_first = (object().size - cell) * 0.5f - padding;
    int index = 0;
    for (Object* child : object().children()) {
        if (!takes_a_cell(child)) continue;
        child->set_local_position(
            {index % across * pitch.x - to_first.x, to_first.y - index / across * pitch.y});
        ++index;
    }
}

float ScrollView::range() const {
    return content ? std::max(0.0f, content->size.y - object().size.y) : 0;
}

void ScrollView::scroll_by(float amount) {
    if (!content) return;
    // The order matters: the width decides the columns, they decide the height, and the height
    // sets the range that limits `offset`.
    if (Grid* grid = content->get<Grid>()) {
        content->size.x = object().size.x - bar_lane;
        content->size.y = grid->height();
        grid->lay_out();
    }
    offset = std::clamp(offset + amount, 0.0f, range());
    const Vec2 slack = (object().size - content->size) * 0.5f;
    content->set_local_position({-slack.x, slack.y + offset});
}

void ScrollView::drag(Vec2 from, float down) {
    const Affine to_own = to_screen(object()).inverse();
    const float up = to_own.direction({0, down}).y;
    const bool on_bar = to_own(from).x > object().size.x / 2 - bar_lane;
    // The bar moves against the content and more slowly: a view of 300 over content of 900 has a
    // range of 600, so one unit on the bar scrolls 3.
    scroll_by(on_bar ? -up * (1 + range() / object().size.y) : up);
}

void ScrollView::reveal(const Object& descendant) {
    // Brings the layout up to date before the descendant is measured.
    scroll_by(0);
    const Box box = to_screen(object()).inverse()(screen_rect(descendant));
    const float top = object().size.y / 2;
    scroll_by(box.max.y > top ? top - box.max.y : std::max(0.0f, -top - box.min.y));
}

void ScrollView::draw(Painter& painter, const Affine& to_screen) const {
    painter.push_clip(to_screen(Box::around({}, object().size)));
}

void ScrollView::finish_drawing(Painter& painter) const {
    // Comes before the early return, so that the clip pushed in `draw` is removed even when there
    // is no bar.
    painter.pop_clip();
    if (range() <= 0) return;
    const Vec2 size = object().size;
    const float x = (size.x - bar_width) / 2;
    const float length = size.y * size.y / content->size.y;
    // For 300 over 900 the handle is 100 long, and its centre goes from 100 at offset 0 to -100 at
    // the full range.
    const float y = (size.y - length) * (0.5f - offset / range());
    const Affine plane = to_screen(object());
    painter.fill(plane(Box::around({x, 0}, {bar_width, size.y})), {}, bar_color * Color::faded(0.2f));
    painter.fill(plane(Box::around({x, y}, {bar_width, length})), {}, bar_color);
}

}  // namespace hedgerow
