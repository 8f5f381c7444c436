#pragma once
// The translator window's test menu "Testy", made only in developer builds:
// the two developer options of the analysis output, the developer options
// window, the frequency lists, the frequency analysis of the source pane,
// a fixed window size and the forced reload of the tab's dictionaries.

class TfrmMain;

void BuildMainTestMenu(TfrmMain& window);
