#pragma once
// The about box: the product's logo, its name, the title and version of the
// application mode, and the legal and credit lines. Holding exactly Shift
// and Alt while clicking the logo opens the memory status box. Shown with a
// plain modal show. Window thread only.

#include <QDialog>

class QLabel;
class QPushButton;

class TfrmInfo : public QDialog {
    Q_OBJECT

  public:
    // Modes of the hidden box the logo opens.
    static constexpr int HiddenNone = 0;
    static constexpr int HiddenMemory = 2;

    explicit TfrmInfo(QWidget* parent = nullptr);

    void ApplyTexts();
    // The information text of the current mode.
    static QString InfoText();
    // A click on the logo: the memory box when its mode is set.
    void LogoClicked();

    int HiddenMode() const { return hiddenMode_; }

    QLabel* imgLogo = nullptr;
    QLabel* lblInfo = nullptr;
    QLabel* lblOstrzezenie = nullptr;
    QPushButton* btnOK = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    int hiddenMode_ = HiddenNone;
};

TfrmInfo& frmInfo();
