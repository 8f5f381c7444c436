// The backups of the panes: each tab of each running copy writes files of
// its own, by the automatic save and by a translation run, and closing the
// tab removes them.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "foundation/qt/untUtilsEdytor.h"
#include "foundation/untFormatTypes.h"
#include "settings/qt/untTransUstawieniaQt.h"
#include "translator_window/tests/FrameTestTools.h"
#include "translator_window/tests/RunTestTools.h"
#include "translator_window/untPaneBackup.h"

namespace {

class PaneBackupTest : public FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        ASSERT_TRUE(data_.isValid());
        oldFolder_ = Settings().DataFolder;
        oldOnlyTranslation_ = Settings().AutozapisTylkoTlum;
        Settings().DataFolder = QDir(data_.path()).absolutePath().toStdString() + "/";
        Settings().AutozapisTylkoTlum = false;
    }
    void TearDown() override {
        Settings().DataFolder = oldFolder_;
        Settings().AutozapisTylkoTlum = oldOnlyTranslation_;
        FrameTest::TearDown();
    }
    // The backup of a pane of the frame, as a path.
    QString Backup(const TfraTranslationWindow& of, bool upper) const {
        return QString::fromStdString(Settings().DataFolder +
                                      PaneBackupFileName(upper ? of.redTop : of.redBottom, LangSpanish,
                                                         LangPolish, upper));
    }
    static QString Text(const QString& path) {
        QTextEdit edit;
        if (!LoadEditFile(&edit, path, FormatRtf, LangPolish, false, "")) return QStringLiteral("(none)");
        return edit.toPlainText();
    }
    // The backups (the copy's mark beside them aside).
    QStringList Files() const { return QDir(data_.path()).entryList({QStringLiteral("*.rtf")}, QDir::Files); }

    QTemporaryDir data_;
    std::string oldFolder_;
    bool oldOnlyTranslation_ = false;
};

TEST_F(PaneBackupTest, EveryTabHasBackupsOfItsOwnThatGoWithIt) {
    auto other = std::make_unique<TfraTranslationWindow>();
    frame->redTop->setPlainText(QStringLiteral("Uno"));
    frame->redBottom->setPlainText(QStringLiteral("Jeden"));
    other->redTop->setPlainText(QStringLiteral("Dos"));
    other->redBottom->setPlainText(QStringLiteral("Dwa"));
    frame->AutoSave();
    other->AutoSave();
    EXPECT_EQ(Text(Backup(*frame, true)), QStringLiteral("Uno"));
    EXPECT_EQ(Text(Backup(*frame, false)), QStringLiteral("Jeden"));
    EXPECT_EQ(Text(Backup(*other, true)), QStringLiteral("Dos"));
    EXPECT_EQ(Text(Backup(*other, false)), QStringLiteral("Dwa"));
    EXPECT_EQ(Files().size(), 4);
    // The names tell the copy that wrote them.
    const QString copy = QStringLiteral("-%1-").arg(QCoreApplication::applicationPid());
    for (const QString& file : Files()) EXPECT_TRUE(file.contains(copy)) << file.toStdString();

    // A run backs the source pane up at its start into the tab's file.
    {
        TRunTestEnvironment env;
        Settings().ZapisujPlikiTymczasowe = true;
        other->redTop->setPlainText(QStringLiteral("Tres."));
        TTranslatorThread run;
        run.SourceEdit = other->redTop;
        run.TargetEdit = other->redBottom;
        run.SetDirection(LanguagesToDirection(LangSpanish, LangPolish));
        run.RangeEnd = EditTextLength(other->redTop);
        run.Start();
        WaitForWorker(run);
    }
    EXPECT_EQ(Text(Backup(*other, true)), QStringLiteral("Tres."));
    EXPECT_EQ(Text(Backup(*frame, true)), QStringLiteral("Uno"));

    const QString kept = Backup(*frame, true);
    other.reset();
    EXPECT_EQ(Files().size(), 2);
    EXPECT_TRUE(QFile::exists(kept));
}

} // namespace
