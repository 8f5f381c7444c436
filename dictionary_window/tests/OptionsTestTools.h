#pragma once
// The fixture of the options dialogs' tests: a temporary registry, the
// settings of an application mode, a fake desktop for the global hot key,
// and the answering of the messages a dialog asks while a test acts on it.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QLabel>
#include <QTimer>

#include <functional>
#include <memory>

#include "foundation/untQXRConsts.h"
#include "platform/core/tests/TempRegistry.h"
#include "tests/qt/DialogTestTools.h"
#include "settings/qt/untHotKey.h"
#include "settings/qt/untPytanie.h"
#include "settings/qt/untSettingsPlatformQt.h"
#include "settings/untProfileTekstu.h"
#include "settings/untTransUstawienia.h"

// The texts of the messages shown while `act` runs; each is answered with
// its first button as soon as it shows.
inline QStringList MessagesWhile(const std::function<void()>& act) {
    QStringList texts;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* question = qobject_cast<TfrmPytanie*>(widget);
            if (question && question->isVisible() && question->Kind() <= TfrmPytanie::KindYesNoCancel) {
                texts << question->lblPytanie->text();
                question->done(TfrmPytanie::ResultYes);
            }
        }
    });
    poll.start(10);
    act();
    return texts;
}

// Clicks a check box or radio button on its box, which a click in the middle
// of a wide one would miss.
inline void ClickBox(QAbstractButton* box) {
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

class OptionsTest : public TTempRegistryTest {
  protected:
    void SetUpMode(TAppMode mode) {
        TTempRegistryTest::SetUp();
        auto backend = std::make_unique<TFakeHotKeyBackend>();
        Fake = backend.get();
        SetSettingsPlatform(std::make_shared<TQtSettingsPlatform>(std::move(backend)));
        SetAppMode(mode);
        // The settings object lives as long as the process: the profiles
        // that earlier tests added go.
        Settings().Profiles().Clear();
        Settings().InitDefaults(mode);
        Settings().SetHotKeyEnabled(false);
        Settings().JezykInterfejsu = LangPolish;
        Settings().ApplyUILanguage();
    }
    void TearDown() override {
        Settings().SetHotKeyEnabled(false);
        SetSettingsPlatform(nullptr);
        SetAppMode(AppModeTrans);
        TTempRegistryTest::TearDown();
    }

    TFakeHotKeyBackend* Fake = nullptr;
};
