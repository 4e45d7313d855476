#include "reports/print_pictures.h"

// The diagram and chart print pages are not part of this build yet.
bool PrintDiagramPages(bool) { return false; }
bool PrintChartPages(bool) { return false; }
