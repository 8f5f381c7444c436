// Small facts about the running program.
#pragma once

#include <string>

// The full file name of the running program; empty when it cannot be found.
std::string ExeFileName();
// The folder of the running program with a trailing "/"; the settings, help
// and dictionary code build their paths on it. Empty when it cannot be found.
std::string AppDir();
// The major version of the operating system (of the kernel here); 0 when unknown.
int OsMajorVersion();
// Whether the program was configured as a developer build (the CMake option
// VERTANIX_DEVELOPER): only then does it offer its developer windows and tools.
bool DeveloperBuild();
