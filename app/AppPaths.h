// Where the program finds the files it ships: the data folder (holding
// ReadOnlyData) and the resources (help pages). Both lie beside the program
// when it is installed; a program run from its build tree finds them in the
// source tree it was built from.
#pragma once

#include <string>

std::string ProgramDataFolder();
std::string ProgramResourcesFolder();
// The folder of the help pages.
std::string HelpFolder();
