#pragma once
// The start of the translator program: the product constants, the settings
// taken from the command line, the windows created in their fixed order, the
// splash while the settings and dictionaries load, and the window that the
// application mode makes the main one.
//
// The order in which the windows are created is the order in which their
// settings handlers run; it is kept in one table (WindowCreationOrder).

#include <QPointer>

#include <memory>
#include <string>
#include <vector>

class QWidget;
class TfrmIntro;
class TfrmMain;
class TfrmSlownikZew;

// Installs the product constants of this program. Runs before anything
// reads them.
void InitAppVertana();

struct TWindowCreationRow {
    const char* Name;
    // Makes the window (or module) and returns it when the program owns it;
    // empty for a window that is not part of the program yet.
    QWidget* (*Create)();
};
// The 39 windows and modules made after the two principal windows, in order.
const std::vector<TWindowCreationRow>& WindowCreationOrder();

class TVertanaProgram {
  public:
    TVertanaProgram() = default;
    TVertanaProgram(const TVertanaProgram&) = delete;
    TVertanaProgram& operator=(const TVertanaProgram&) = delete;
    // Frees the windows it made, the last made first.
    ~TVertanaProgram();

    TfrmMain* Main = nullptr;
    TfrmSlownikZew* Dictionary = nullptr;
    TfrmIntro* Intro = nullptr;
    // The windows made, in order; a row without a window gives no name.
    std::vector<std::string> Created;
    // Whether the splash was shown.
    bool SplashShown = false;

    // The application's main window: the dictionary window in the
    // dictionary mode, the translator window otherwise.
    QWidget* MainWindow() const;

  private:
    friend std::unique_ptr<TVertanaProgram> StartVertana(const std::vector<std::string>& args);
    std::vector<QPointer<QWidget>> owned_;
};

// Runs the entry sequence up to the message loop (args without the program
// name): the mode and direction from the command line, the windows, the
// splash unless the start is hidden, the settings and dictionaries of the
// mode, and shows the main window unless the start is hidden.
std::unique_ptr<TVertanaProgram> StartVertana(const std::vector<std::string>& args);
