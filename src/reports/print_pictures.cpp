#include "reports/print_pictures.h"

// The diagram and chart print pages are not part of this build yet.
bool PrintDiagramPages() { return false; }
bool PrintChartPages() { return false; }
