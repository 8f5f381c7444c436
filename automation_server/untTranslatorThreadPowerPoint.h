#pragma once
// The presentation worker: translates the text frames of the shapes of every
// slide, or of the selected slides, in place. Shapes without a text frame
// (pictures, groups, tables) and empty text frames count as lines and stay
// untouched; slides without shapes are passed over.

#include <memory>

#include "automation_server/untHostObjects.h"
#include "automation_server/untTranslatorThreadLines.h"

class TTransThreadPowerPoint : public TCustomTransThreadLines {
  public:
    TTransThreadPowerPoint();
    ~TTransThreadPowerPoint() override;

    // The handed object: the presentation application is expected.
    THostRef HostObject;
    bool Selection = false;

  protected:
    void InitLines() override;
    void ReadLine() override;
    void WriteLine() override;

  private:
    void NextShape();
    bool ShapeHasText();

    // The selected slides, or the presentation's slides.
    std::shared_ptr<IPptSlides> slides_;
    int slideNumber_ = 0;
    int shapeNumber_ = 0;
    std::shared_ptr<IPptSlide> currentSlide_;
    std::shared_ptr<IPptShape> currentShape_;
};
