/*
 * Steps a grid cell onward, treating the name as the last column of a row.
 */
#include "model/edits/cell_navigation.h"

#include "model/channels/channel.h"
#include "model/channels/channel_columns.h"

using namespace ChannelColumn;

GridCell CellNavigation::afterTextEnter(GridCell cell)
{
    if (cell.column != Name)
        return {cell.row, cell.column + 1};
    return cell.row < ChannelCount ? GridCell {cell.row + 1, Rx} : cell;
}

// Columns without width (beat shift, OPTION) are passed over.
GridCell CellNavigation::afterListEnter(GridCell cell)
{
    // Steps before testing, so a shown column is also left; the hidden ones after it are then
    // skipped.
    do {
        if (cell.column == Name) {
            if (cell.row == ChannelCount)
                return cell;
            cell = {cell.row + 1, Rx};
        } else {
            ++cell.column;
        }
    } while (isHidden(cell.column));
    return cell;
}
