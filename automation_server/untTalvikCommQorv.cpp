/*
 * Turns the calls of one client into jobs on the shared control object, and serves the command bar
 * of a mail client. Direction, the two stored texts and the event wrappers are kept per object;
 * whether a job runs, and whose it is, is asked of the control when needed. The id handed over
 * with FFInit and Translate is how an object tells its own job from another's. Loose text is read
 * between FFInit and FFFinish, because the reads begin no job themselves. For mail, OnConnection
 * builds the bars and connects the wrappers, whose events come back to the click and change
 * handlers.
 */
#include "automation_server/untTalvikCommQorv.h"

#include "automation_server/untBusHosts.h"
#include "foundation/untLangTypes.h"
#include "foundation/untQXRConsts.h"

#include <stdexcept>

std::uint8_t ToHostAppId(std::int32_t appId) {
    // The range is tested on the full 32-bit number before it is narrowed. A cast alone would turn
    // 257 into 1 and name a web page; here it gives HostNone, as 0, 7 and -1 do.
    return appId >= HostWebPage && appId <= HostLooseText ? static_cast<std::uint8_t>(appId) : HostNone;
}

TTalvikCommQorv::TTalvikCommQorv(TTalvikCommControl& control, TJobOwner id) : control_(control), id_(id) {}

TTalvikCommQorv::~TTalvikCommQorv() {
    // Called whether or not this object ever began a job; the id tells the control whose job is
    // meant.
    control_.AbandonJob(id_);
}

bool TTalvikCommQorv::OthersJob() const {
    // Busy is asked first, so with no job running the answer is false whatever owner the control
    // still reports.
    return control_.Busy() && control_.JobOwner() != id_;
}

THostRef TTalvikCommQorv::ResolveReference(const std::string& reference) const {
    const std::string exporter = BusReferenceOwner(reference);
    // Compared only when both names are known: a reference without an exporter, or a client in
    // this process, goes straight to the lookup. A mismatch looks to the caller like a document
    // that was not found.
    if (!exporter.empty() && !Client.empty() && exporter != Client) return nullptr;
    return ResolveHostReference(reference);
}

namespace {

// Error code of a document that is not the one expected (as the office
// workers give it).
constexpr int ErrorWrongDocument = 4;

// The default branch stands for host 5. Translate asks for hosts 1 to 5 only, so HostNone and
// HostLooseText do not reach it; a new host number needs a case here and in IsOfKind.
const char* HostKind(std::uint8_t host) {
    switch (host) {
    case HostWebPage:
        return "a web page";
    case HostWordProcessor:
        return "a word-processor document";
    case HostSpreadsheet:
        return "a spreadsheet";
    case HostPresentation:
        return "a presentation";
    default:
        return "a mail item";
    }
}

bool IsOfKind(std::uint8_t host, const THostRef& document) {
    // A null document fails each of these casts too, so Translate tests for null first to give the
    // client the more exact message.
    switch (host) {
    case HostWebPage:
        return std::dynamic_pointer_cast<IHtmlDocument>(document) != nullptr;
    case HostWordProcessor:
        return std::dynamic_pointer_cast<IWordDocument>(document) != nullptr;
    case HostSpreadsheet:
        return std::dynamic_pointer_cast<IExcelApplication>(document) != nullptr;
    case HostPresentation:
        return std::dynamic_pointer_cast<IPptApplication>(document) != nullptr;
    default:
        return std::dynamic_pointer_cast<IMailItem>(document) != nullptr;
    }
}

} // namespace

void TTalvikCommQorv::Translate(const std::string& appDoc, std::int32_t appId, std::int32_t selection) {
    // Refused before the lookup, also when the running job is this object's own: FFInit followed
    // by Translate throws TJobBusy.
    if (control_.Busy()) throw TJobBusy();
    const std::uint8_t host = ToHostAppId(appId);
    THostRef document;
    if (host != HostNone && host != HostLooseText) {
        // Said to the client: a job without its document would answer
        // success with nothing done.
        document = ResolveReference(appDoc);
        // Gives texts that begin with "error 4: ", the same form as the control's own job
        // failures, so a client can read the number from the message.
        const std::string code = "error " + std::to_string(ErrorWrongDocument) + ": ";
        if (!document) throw std::runtime_error(code + "no document open under \"" + appDoc + "\"");
        if (!IsOfKind(host, document))
            throw std::runtime_error(code + "\"" + appDoc + "\" is not " + HostKind(host));
        // Finding it may have served other calls.
        if (control_.Busy()) throw TJobBusy();
    }
    // For hosts 0 and 6 the document is still null here; the control begins and ends a job without
    // translating. Any selection other than 0 counts as true, -1 as well as 1.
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
    // The control translates in place, so it gets a copy. The stored text stays as the client set
    // it, and a second read translates it afresh.
    std::u16string result = plainText_;
    if (OthersJob()) throw TJobBusy();
    // With beginEnd false the control neither looks at the job's state nor takes the direction
    // passed, which is why OthersJob is tested above and why the direction has to be set before
    // FFInit.
    control_.TranslateText(result, direction_, false, false);
    return result;
}

std::u16string TTalvikCommQorv::FFHTMLTextOut() {
    std::u16string result = htmlText_;
    if (OthersJob()) throw TJobBusy();
    control_.TranslateHtml(result, direction_, true, false);
    return result;
}

void TTalvikCommQorv::FFInit() {
    if (OthersJob()) throw TJobBusy();
    // The check above lets a second FFInit through while the object's own job runs; BeginJob then
    // decides. This is where the direction takes effect for the text reads that follow.
    control_.BeginJob(HostLooseText, direction_, id_);
}

void TTalvikCommQorv::FFFinish() {
    // The client has no job to end: nothing to do.
    if (OthersJob()) return;
    // Also reached when no job runs at all, since OthersJob is false then.
    control_.EndJob();
}

std::int32_t TTalvikCommQorv::FFStop() const {
    // Another client's stop button is none of this client's business.
    return control_.Cancelled() && control_.JobOwner() == id_ ? 1 : 0;
}

// --- The mail client's command bar ---

const char16_t* const TTalvikCommQorv::BarName = u"Talvik Korvanta 2";
const char16_t* const TTalvikCommQorv::BarAction = u"!<Vertlink.TalvikCommQorv>";

namespace {

constexpr int ControlButton = 1;
constexpr int ControlDropDown = 3;
constexpr int StyleIcon = 1;
constexpr int FaceMessage = 4384;
constexpr int FaceOptions = 1664;
// These numbers serve twice: as the place given to AddItem and as the value ListIndex is compared
// with in DirectionComboChange. Reordering the list means changing them together with the
// directions below.
constexpr int ItemEsPl = 1;
constexpr int ItemPlEs = 2;
const TDirectionId DirectionEsPl = LanguagesToDirection(LangSpanish, LangPolish);
const TDirectionId DirectionPlEs = LanguagesToDirection(LangPolish, LangSpanish);
constexpr int NewMailItem = 0;

void SetUpButton(ICommandBarButton& button, int face, const char16_t* caption) {
    button.SetBeginGroup(true);
    button.SetStyle(StyleIcon);
    button.SetFaceId(face);
    button.SetCaption(caption);
    button.SetVisible(true);
    button.SetOnAction(TTalvikCommQorv::BarAction);
}

} // namespace

QString TTalvikCommQorv::MailErrorText() {
    return QStringLiteral("Wystąpił błąd.\n\nAby przetłumaczyć wiadomość, należy wybrać kierunek tłumaczenia, "
                          "a następnie zaznaczyć wiadomość, która ma zostać przetłumaczona.");
}

QString TTalvikCommQorv::MailBusyText() {
    return QStringLiteral("Trwa inne tłumaczenie.\n\nAby przetłumaczyć wiadomość, należy zaczekać na jego "
                          "zakończenie, a następnie ponownie wybrać polecenie.");
}

void TTalvikCommQorv::OnConnection(const THostRef& application) {
    // A second connection replaces the wrappers; the old ones let go of
    // their controls as they go.
    messageButton_ = std::make_unique<TCommandbarbutton>();
    optionsButton_ = std::make_unique<TCommandbarbutton>();
    directionList_ = std::make_unique<TCommandbarComboBox>();
    messageButton_->OnEvent = [this](const THostRef& control, bool& cancel) { MessageButtonClick(control, cancel); };
    optionsButton_->OnEvent = [this](const THostRef& control, bool& cancel) { OptionsButtonClick(control, cancel); };
    directionList_->OnEvent = [this](const THostRef& control) { DirectionComboChange(control); };
    // Anything but a mail application, null included, leaves the new wrappers in place but
    // connected to nothing. The handlers are set before this point so that an event coming right
    // after a control is connected finds them.
    const auto mail = std::dynamic_pointer_cast<IMailApplication>(application);
    if (!mail) return;
    const int count = mail->ExplorersCount();
    for (int o = 1; o <= count; ++o)
        BuildBar(*mail->ExplorersItem(o));
}

void TTalvikCommQorv::BuildBar(IMailExplorer& explorer) {
    const auto bars = explorer.CommandBars();
    const int count = bars->Count();
    // A bar left from an earlier connection is removed so that the window does not show two. Items
    // are numbered from 1, and the loop stops at the first match because the count taken before
    // the deletion no longer holds.
    for (int i = 1; i <= count; ++i) {
        const auto old = bars->Item(i);
        if (old->Name() == BarName) {
            old->Delete();
            break;
        }
    }
    const auto bar = bars->Add(BarName, 1, false, false);
    bar->SetVisible(true);
    const auto controls = bar->Controls();

    // A control that comes back null or of another kind is passed over, and the rest of the bar is
    // still built.
    if (const auto button =
            std::dynamic_pointer_cast<ICommandBarButton>(controls->Add(ControlButton, 1, 1, 1, false))) {
        SetUpButton(*button, FaceMessage, u"Tłumacz wiadomość");
        messageButton_->ConnectTo(button);
    }
    if (const auto list =
            std::dynamic_pointer_cast<ICommandBarComboBox>(controls->Add(ControlDropDown, 1, 1, 2, false))) {
        list->SetTag(u"Direction");
        list->SetBeginGroup(true);
        list->SetWidth(150);
        list->AddItem(u"Hiszpański -> Polski", ItemEsPl);
        list->AddItem(u"Polski -> Hiszpański", ItemPlEs);
        list->SetListIndex(ItemEsPl);
        // The list shows Spanish to Polish: the next message goes that way,
        // not in whatever pair an earlier job left.
        direction_ = DirectionEsPl;
        list->SetCaption(u"Kierunek tłumaczenia");
        list->SetVisible(true);
        list->SetOnAction(BarAction);
        directionList_->ConnectTo(list);
    }
    if (const auto button =
            std::dynamic_pointer_cast<ICommandBarButton>(controls->Add(ControlButton, 1, 1, 3, false))) {
        SetUpButton(*button, FaceOptions, u"Opcje tłumaczenia");
        optionsButton_->ConnectTo(button);
    }
}

// Direction and the stored texts are kept; a later OnConnection makes new wrappers.
void TTalvikCommQorv::OnDisconnection() {
    // A wrapper lets go of its control as it goes, also of one gone with
    // its program.
    messageButton_.reset();
    optionsButton_.reset();
    directionList_.reset();
}

// Works in two stages. The first goes from the clicked button up to its bar, window and program,
// and ends silently if a step fails. The second translates a copy of the selected message; an
// exception there brings up the error box.
void TTalvikCommQorv::MessageButtonClick(const THostRef& control, bool&) {
    std::shared_ptr<IMailApplication> application;
    std::shared_ptr<IMailExplorer> window;
    try {
        const auto button = std::dynamic_pointer_cast<ICommandBarControl>(control);
        const auto bar = button ? button->Parent() : nullptr;
        const auto explorer = bar ? std::dynamic_pointer_cast<IMailExplorer>(bar->Parent()) : nullptr;
        if (!explorer) return;
        application = std::dynamic_pointer_cast<IMailApplication>(explorer->Parent());
        if (!application) return;
        // A window that shows a single item is no explorer.
        window = std::dynamic_pointer_cast<IMailExplorer>(application->ActiveWindow());
        if (!window) return;
    } catch (...) {
        // The mail client could not say where the click came from.
        return;
    }
    bool failed = false;
    try {
        const auto selection = std::dynamic_pointer_cast<IMailSelection>(window->Selection());
        if (!selection || selection->Count() == 0) return;
        // With three messages selected, the first one alone is translated.
        const auto source = std::dynamic_pointer_cast<IMailItem>(selection->Item(1));
        if (!source) return;
        // The control refuses a job while another runs; a copy made now
        // would be shown untranslated as if it were done.
        if (control_.Busy()) {
            control_.ShowMessage(MailBusyText());
            return;
        }
        const auto copy = std::dynamic_pointer_cast<IMailItem>(application->ActiveExplorer()->CurrentFolder()->ItemsAdd(NewMailItem));
        if (!copy) return;
        copy->SetSubject(source->Subject());
        copy->SetBody(source->Body());
        // Display comes after the translation, so the user sees the finished text, and a message
        // whose translation throws is not opened.
        control_.Translate(HostMailItem, copy, true, direction_, false, id_);
        copy->Display(false);
    } catch (...) {
        failed = true;
    }
    // Shown outside the handler, so a failure of the box itself is not
    // reported as a failure of the message.
    if (failed) control_.ShowMessage(MailErrorText());
}

void TTalvikCommQorv::OptionsButtonClick(const THostRef&, bool&) {
    control_.ShowOptions();
}

// Writes the same field as the Direction property of the bus, so whichever was set last counts for
// the next job. An index other than 1 or 2 leaves the direction as it was.
void TTalvikCommQorv::DirectionComboChange(const THostRef& control) {
    const auto list = std::dynamic_pointer_cast<ICommandBarComboBox>(control);
    if (!list) return;
    switch (list->ListIndex()) {
    case ItemEsPl:
        direction_ = DirectionEsPl;
        break;
    case ItemPlEs:
        direction_ = DirectionPlEs;
        break;
    default:
        break;
    }
}
