#pragma once

#include <QStringList>

class QTableView;
class vbalGrid;

// The texts a grid shows cut: each cell of a headed, shown column whose text is wider than
// its column (a cell draws its text with a little room on either side).
QStringList cutCells(const vbalGrid& grid);

// The cut texts of `cutCells` while another column of text is wider than its widest text and
// header by more than a cell's padding: room the cut column could have had.
QStringList cutWithRoomToSpare(const vbalGrid& grid);

// The same for a list's rows on screen: the cut texts while another column has room beyond
// its widest text and header.
QStringList cutWithRoomToSpare(const QTableView& list);
