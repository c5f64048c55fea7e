#pragma once

#include "model/channels/grid_cell.h"

// Where the current cell of the channel grid goes when Enter closes an editor on `cell`: one
// column on, from the name cell to the RX cell of the next channel, and the last channel's name
// cell stays. After a list, the columns the grid does not show are passed over.
namespace CellNavigation {

GridCell afterTextEnter(GridCell cell);
GridCell afterListEnter(GridCell cell);

} // namespace CellNavigation
