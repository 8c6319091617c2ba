/*
 * Derives the axial and cube forms from column and row: column 2, row 3 gives q = 1 and cubic (1,
 * -4, 3).
 */
#include "graph/HexaCoordinate.h"

namespace graph {

HexaCoordinate::HexaCoordinate(int column, int row) {
    const double q = column - (row - (row & 1)) / 2;
    const double r = row;
    offset = {static_cast<double>(column), r};
    axial = {q, r};
    cubic = {q, -q - r, r};
}

}  // namespace graph
