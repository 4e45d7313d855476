// Ending the program: every window, shown or hidden, closes and the event
// loop ends. Tests put their own handler in place of the loop's end.
#pragma once

#include <functional>

void EndProgram();

// The handler that ends the event loop (the default leaves it with code 0).
void SetEndProgramHandler(std::function<void()> handler);
void ClearEndProgramHandler();
