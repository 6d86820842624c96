#pragma once

#include <array>
#include <vector>

namespace reels3::america_flag {

// What the won-payline display of AmericaFlag decides, apart from drawing it: which tile shows each
// cell of the resting window and which won paylines have a cell to show.

// Per reel, per row (top, centre, bottom): the tile index showing the cell, or -1 where no tile
// shows it (the blank rows round a centred symbol, the ghost centre).
using ResultCells = std::array<std::array<int, 3>, 3>;

// The cells of one reel at rest, read from its roll list (a ghost rest leaves tiles 1 and 2 on the
// top and bottom rows, a centred rest tile 1 in the centre) and the scored centre. A stack that fills
// the window is shown by tile 1 in every row.
std::array<int, 3> reelCells(const std::vector<int>& lineResultList, int scoredCentre, int ghostIdx);

// Whether a reel's window is one stack: its three cells are the same tile.
bool windowIsOneStack(const std::array<int, 3>& cells);

// The won paylines that have at least one paying cell with a tile on it, in payline order.
std::vector<int> hitLinesWithTiles(const std::vector<std::vector<int>>& paylines,
                                   const std::vector<std::array<bool, 3>>& symbolHitMatrix,
                                   const ResultCells& cells);

} // namespace reels3::america_flag
