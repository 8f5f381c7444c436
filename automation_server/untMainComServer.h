#pragma once
// The program body of Vertlink and its hidden main form.
//
// Use (apps/Vertlink): HandleServerSwitches before the application object
// exists (the registration switches end the program at once), then the
// application object, then RunVertlink, which takes the service's name on
// the session bus and runs until the last automation object has gone.

#include <QWidget>

#include <string>
#include <vector>

class QLabel;

// A plain form that is never shown.
class TfrmMainComServer : public QWidget {
    Q_OBJECT
  public:
    explicit TfrmMainComServer(QWidget* parent = nullptr);

    QLabel* lblDir = nullptr;
    QLabel* lblIn = nullptr;
    QLabel* lblOut = nullptr;
};

// True when the arguments hold "REGSERVER" or "UNREGSERVER": it was done,
// and the program ends with exitCode (0 done, 1 failed).
bool HandleServerSwitches(const std::vector<std::string>& args, const std::string& program, int& exitCode);
// The arguments without the automation switches.
std::vector<std::string> WithoutServerSwitches(const std::vector<std::string>& args);

// What the process needs before its first job: the product constants, the
// window thread of the workers' calls, the source analyses and the settings'
// window side. Once the application object exists.
void PrepareVertlinkProcess();

// Runs the server (args without the program name); the exit code.
int RunVertlink(const std::vector<std::string>& args);
