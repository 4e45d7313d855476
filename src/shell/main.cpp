// Kesmo starts with its splash; the splash opens the main window.
#include <QApplication>

#include "platform/widgets/form.h"
#include "platform/files/process_start.h"
#include "shell/frmSplash.h"

int main(int argc, char** argv)
{
    PrepareProcess();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kesmo"));
    // The program ends through Quit or the main window's close box, not
    // when the splash goes.
    QApplication::setQuitOnLastWindowClosed(false);

    Form<frmSplash>().show();
    const int code = QApplication::exec();
    FormRegistry::unloadAll();
    return code;
}
