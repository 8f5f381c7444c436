#pragma once
// Host documents that their own program exports on the session bus: a web
// page (the browser integration) or a mail item. A client names one by the
// host reference "bus:<unique bus name><object path>", e.g.
// "bus::1.42/Page"; only a unique name (":...") is taken, never a
// well-known one, and only a valid object path.
//
// The exporting program offers, on each object, one of these interfaces;
// an object "answers to" a host interface when the interfaces it lists on
// the bus name the matching one:
//
//   Vertlink.Host.HtmlDocument   IHtmlDocument and IEmbeddingContainer
//     GetTitle() -> s, SetTitle(s), Body() -> o ("/" none),
//     FramesLength() -> i, EnumObjects() -> ao
//   Vertlink.Host.HtmlElement    IHtmlElement
//     OuterHTML() -> s, InnerHTML() -> s, SetInnerHTML(s)
//   Vertlink.Host.WebBrowser     IWebBrowser
//     Document() -> o ("/" none)
//   Vertlink.Host.MailItem       IMailItem
//     Subject() -> s, SetSubject(s), Body() -> s, SetBody(s), Display(b)
//
// Every call waits for its answer CallTimeout at most, processing events
// meanwhile (the service serves its other clients); an error answer or no
// answer throws. A program that let a call go unanswered gets no more
// calls: they fail at once.

#include <QDBusConnection>

#include <memory>
#include <string>
#include <string_view>

#include "automation_server/untHostObjects.h"

constexpr const char* BusHostProviderName = "bus";

struct TSilentPeers;

class TBusHostProvider : public THostProvider {
  public:
    explicit TBusHostProvider(const QDBusConnection& connection);
    // name: "<unique bus name><object path>".
    THostRef Resolve(std::string_view name) override;

    // Milliseconds.
    int CallTimeout = 25000;

  private:
    QDBusConnection connection_;
    std::shared_ptr<TSilentPeers> silent_;
};

// The unique bus name a reference "bus:..." names; "" for any other
// reference and for one that is not well formed.
std::string BusReferenceOwner(std::string_view reference);
