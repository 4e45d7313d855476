#include "platform/widgets/program_end.h"

#include <QCoreApplication>

#include "platform/widgets/form.h"

namespace {
std::function<void()>& endHandler()
{
    static std::function<void()> handler;
    return handler;
}
}  // namespace

void SetEndProgramHandler(std::function<void()> handler) { endHandler() = std::move(handler); }
void ClearEndProgramHandler() { endHandler() = nullptr; }

void EndProgram()
{
    // Called from a handler of a window that is about to go: the windows
    // are destroyed once control is back in the event loop.
    FormRegistry::closeAllLater();
    if (endHandler()) {
        endHandler()();
    } else {
        QCoreApplication::exit(0);
    }
}
