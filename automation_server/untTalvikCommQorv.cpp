#include "automation_server/untTalvikCommQorv.h"

std::uint8_t ToHostAppId(std::int32_t appId) {
    return appId >= HostWebPage && appId <= HostLooseText ? static_cast<std::uint8_t>(appId) : HostNone;
}

TTalvikCommQorv::TTalvikCommQorv(TTalvikCommControl& control, TJobOwner id) : control_(control), id_(id) {}

TTalvikCommQorv::~TTalvikCommQorv() {
    control_.AbandonJob(id_);
}

bool TTalvikCommQorv::OthersJob() const {
    return control_.Busy() && control_.JobOwner() != id_;
}

void TTalvikCommQorv::Translate(const std::string& appDoc, std::int32_t appId, std::int32_t selection) {
    if (control_.Busy()) return;
    const std::uint8_t host = ToHostAppId(appId);
    const THostRef document =
        host == HostNone || host == HostLooseText ? nullptr : ResolveHostReference(appDoc);
    control_.Translate(host, document, true, direction_, selection != 0, id_);
}

void TTalvikCommQorv::ShowOptions(std::int32_t appId) {
    (void)ToHostAppId(appId);
    control_.ShowOptions();
}

void TTalvikCommQorv::TestProc() {
    control_.TestProc();
}

std::u16string TTalvikCommQorv::FFTextOut() {
    std::u16string result = plainText_;
    if (!OthersJob()) control_.TranslateText(result, direction_, false, false);
    return result;
}

std::u16string TTalvikCommQorv::FFHTMLTextOut() {
    std::u16string result = htmlText_;
    if (!OthersJob()) control_.TranslateHtml(result, direction_, true, false);
    return result;
}

void TTalvikCommQorv::FFInit() {
    if (OthersJob()) return;
    control_.BeginJob(HostLooseText, direction_, id_);
}

void TTalvikCommQorv::FFFinish() {
    if (OthersJob()) return;
    control_.EndJob();
}

std::int32_t TTalvikCommQorv::FFStop() const {
    return control_.Cancelled() ? 1 : 0;
}
