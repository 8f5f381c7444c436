#pragma once
// The translator window's run over two panes, as the benchmarks drive it:
// the whole source pane in one direction, both panes tracked.

#include <QTextEdit>

#include "foundation/qt/untControlText.h"
#include "translator_window/untSledzenie.h"
#include "translator_window/untTranslatorThread.h"

struct TBenchPaneRun {
    TBenchPaneRun(QTextEdit& source, QTextEdit& target, TLanguageId from, TLanguageId to) {
        Run.SourceEdit = &source;
        Run.TargetEdit = &target;
        Run.SourceTracking = &SourceTracking;
        Run.TargetTracking = &TargetTracking;
        Run.SetDirection(LanguagesToDirection(from, to));
        Run.Position = 0;
        Run.RangeEnd = EditTextLength(&source);
    }
    // The trackings outlive the run that writes them.
    TSledzOkno SourceTracking;
    TSledzOkno TargetTracking;
    TTranslatorThread Run;
};
