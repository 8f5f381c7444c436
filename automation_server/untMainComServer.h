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

// Before the application object: the window system Qt is to start on.
// Unless the environment (QT_QPA_PLATFORM) or the arguments ("-platform")
// choose one, the session's (Wayland, X11), and the offscreen platform
// when none of them can be opened (a headless login, a bus whose
// activation environment has no DISPLAY), so the service still starts.
void ChooseVertlinkPlatform(const std::vector<std::string>& args);
// Whether the platform Qt runs on shows nothing to anybody (offscreen,
// minimal): the program then answers every modal box itself, as its default
// (a dialog that is no message: cancelled), and writes what it said and
// the answer to the standard error.
bool WithoutScreen();
void AnswerBoxesWithoutScreen();

// What the process needs before its first job: the product constants, the
// window thread of the workers' calls, the source analyses and the settings'
// window side. Once the application object exists.
void PrepareVertlinkProcess();

// Runs the server (args without the program name); the exit code.
int RunVertlink(const std::vector<std::string>& args);
