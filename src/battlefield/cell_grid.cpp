#include <fmt/core.h>

#include <algorithm>

#include "battlefield/cards_and_grid.h"
#include "platform/scene/world.h"

namespace hedgerow {

/// Lays a lawn's cells out as its children, named by row and column.
class CellGrid final : public Component {
public:
    const Template* land_cell = nullptr;
    const Template* water_cell = nullptr;
    /// The centres, from the top left.
    std::vector<float> rows, columns;
    /// Counted from 1.
    std::vector<int> water_rows;
    /// The way its plants face.
    int direction = 1;

    void start() override {
        for (int row = 1; row <= std::ssize(rows); ++row) {
            for (int column = 1; column <= std::ssize(columns); ++column) add_cell(row, column);
        }
    }

    FIELDS(Component, land_cell, water_cell, rows, columns, water_rows, direction)

private:
    void add_cell(int row, int column) {
        const bool wet = std::ranges::count(water_rows, row) > 0;
        Object& cell = world().spawn_child(wet ? *water_cell : *land_cell, object());
        cell.set_name(fmt::format("格子{}_{}", row, column));
        cell.set_position({columns[column - 1], rows[row - 1]});
        cell.get<Data_地图格子>()->方向 = direction;
    }
};

REGISTER_COMPONENT(CellGrid);

}  // namespace hedgerow
