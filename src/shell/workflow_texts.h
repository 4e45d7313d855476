// The main window's questions and the message of a run that failed.
#pragma once

#include <string>

inline const std::string NewSimulationTitle = " New Simulation ";
inline const std::string NewSimulationPrompt =
    "\"New Simulation\" results in all program \r\n"
    "forms resetting to their default values\r\n"
    "in order to begin a new simulation.\r\n"
    "Select \"OK\" to proceed.";

inline const std::string QuitTitle = " Program Exit ";
inline const std::string QuitPrompt = " Do you wish to exit the Kesmo Program? ";

inline const std::string ComputeFailedTitle = "Compute";
// inputToCheck names what the user should look at; detail is the step that
// stopped and why, for whoever helps the user further.
inline std::string ComputeFailedPrompt(const std::string& inputToCheck, const std::string& detail)
{
    return "The model could not compute this simulation.\r\n\r\n" + inputToCheck +
           "\r\n\r\nCorrect it and press Compute again.\r\n\r\n(" + detail + ")";
}
