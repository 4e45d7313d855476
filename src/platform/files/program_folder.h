// Files beside the program: the database, the help documents, the pictures.
#pragma once

#include <QString>
#include <string_view>

// The folder that holds the program.
QString ProgramFolder();

// The program folder followed by a fixed tail such as "/HelpFile/Calcs.rtf"
// or "\Images\Check.ico"; a "\" in the tail is a folder separator.
QString ProgramPath(std::string_view tail);
