/*
 * Prints the diagram or the chart pages through its form, unloads that form whether or not
 * anything printed, and returns the form's result.
 */
#include "reports/print_pictures.h"

#include "platform/widgets/form.h"
#include "reports/frmChartPrint.h"
#include "reports/frmDiagramPrint.h"

bool PrintDiagramPages(bool withDate)
{
    const bool printed = Form<frmDiagramPrint>().PrintPages(withDate);
    Unload<frmDiagramPrint>();
    return printed;
}

bool PrintChartPages(bool withDate)
{
    const bool printed = Form<frmChartPrint>().PrintPages(withDate);
    Unload<frmChartPrint>();
    return printed;
}
