#pragma once

class QTableView;

namespace Panels {

// Columns of text that would cut their shown rows take the room other columns of text have
// beyond their widest text (header included); columns headed by an icon and hidden ones keep
// their widths, and so does the sum.
void fitColumnsToText(QTableView& grid);

} // namespace Panels
