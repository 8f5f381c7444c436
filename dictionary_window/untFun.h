#pragma once
// The small box with the memory status of the program's allocator, reached
// from the about box. Window thread only.

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

class TfrmFun : public QDialog {
    Q_OBJECT

  public:
    explicit TfrmFun(QWidget* parent = nullptr);

    // The allocator's figures, then the box shown modally.
    void ShowMemoryStatus();
    // The status lines, each ended by CR LF.
    static QString MemoryStatusText();

    void ApplyTexts();

    QLabel* lblFun = nullptr;
    QPushButton* btnOK = nullptr;
};

TfrmFun& frmFun();
