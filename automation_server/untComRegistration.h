#pragma once
// The command-line switches of Vertlink and the registration of the
// service: "REGSERVER" writes the D-Bus activation file of the service into
// the user's data folder (dbus-1/services below it), so that the session bus
// starts the program at a client's first call; "UNREGSERVER" removes it.
// "AUTOMATION" and "EMBEDDING" are accepted and change nothing. A switch is
// written with "/", "-" or "--" before it, in any letter case.

#include <string>
#include <string_view>

enum class TServerSwitch { None, RegServer, UnregServer, Automation, Embedding };

TServerSwitch ServerSwitchOf(std::string_view argument);

// The activation file of the service; "" when there is no data folder.
std::string ActivationFilePath();
// The file's text for the program at an absolute path, which stands quoted
// in its Exec line; "" for a path that cannot stand there (not absolute, or
// holding a control character).
std::string ActivationFileText(const std::string& program);
// Writes the file (through the atomic write, its folders made); false when
// it could not be written.
bool RegisterServer(const std::string& program);
// Removes the file; true also when there was none.
bool UnregisterServer();
