// The diagram and chart print pages, as the print dialog calls them: each
// paints its pages on ThePrinter(), whose job the caller has begun and ends.
// withDate: the print dialog's date tick, the same moment on every page.
#pragma once

// False when nothing was printed (no print job is open).
bool PrintDiagramPages(bool withDate);
bool PrintChartPages(bool withDate);
