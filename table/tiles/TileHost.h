#pragma once

class TableClientView;
class tblTile;

// What a table tile needs of the table view that keeps it: the graphical
// view it plays for, and the one hand tile that is raised under the pointer.
class TileHost {
public:
    virtual ~TileHost() = default;
    virtual TableClientView* getClientView() = 0;
    virtual tblTile* getHoveredTile() const = 0;
    virtual void setHoveredTile(tblTile* tile) = 0;
};
