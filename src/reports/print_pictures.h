// The diagram and chart print pages, as the print dialog calls them: each
// paints its pages on ThePrinter(), whose job the caller has begun and ends.
// withDate: the print dialog's date tick, the same moment on every page.
#pragma once

// False when nothing was printed (the pages are not part of this build).
bool PrintDiagramPages(bool withDate);
bool PrintChartPages(bool withDate);
