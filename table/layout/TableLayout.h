#pragma once
// The table's layout: the metrics, the tile position tables derived from
// them, the wall and the relative seats. initTableMetrics and then
// initTilePositions run once per process, before any table is built; both
// are read-only afterwards.
#include "table/layout/Seats.h"
#include "table/layout/TableMetrics.h"
#include "table/layout/TilePositions.h"
#include "table/layout/WallLayout.h"
