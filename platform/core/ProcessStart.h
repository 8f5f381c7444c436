#pragma once
// Starting another program without waiting for it. The program gets its
// arguments as a list, never through a shell, so no character of a path or
// an argument can change the command.

#include <string>
#include <vector>

// Starts the program file (a path; it is not searched for in PATH) with the
// arguments, detached: the caller never waits for it and leaves no zombie
// behind. True when the program was started; false when the file cannot be
// run or the start failed.
bool StartDetached(const std::string& program, const std::vector<std::string>& arguments);
