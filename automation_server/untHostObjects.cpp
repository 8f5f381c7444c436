/*
 * Keeps a process-wide table of host providers by name and passes the part of a reference after
 * its provider name to the provider found there. One mutex guards the table, but not the
 * provider's own work.
 */
#include "automation_server/untHostObjects.h"

#include <map>
#include <mutex>
#include <utility>

namespace {

std::mutex gProvidersMutex;

std::map<std::string, std::shared_ptr<THostProvider>, std::less<>>& Providers() {
    static std::map<std::string, std::shared_ptr<THostProvider>, std::less<>> providers;
    return providers;
}

} // namespace

void RegisterHostProvider(const std::string& provider, std::shared_ptr<THostProvider> host) {
    std::lock_guard<std::mutex> guard(gProvidersMutex);
    if (host)
        Providers()[provider] = std::move(host);
    else
        Providers().erase(provider);
}

THostRef ResolveHostReference(std::string_view reference) {
    // Only the first colon splits: "a:b:c" asks provider "a" for "b:c".
    const std::size_t colon = reference.find(':');
    if (colon == std::string_view::npos) return nullptr;
    std::shared_ptr<THostProvider> host;
    {
        std::lock_guard<std::mutex> guard(gProvidersMutex);
        const auto it = Providers().find(reference.substr(0, colon));
        if (it == Providers().end()) return nullptr;
        // The copied pointer keeps the provider alive if it is removed meanwhile.
        host = it->second;
    }
    // Outside the lock: a provider may take its time.
    return host->Resolve(reference.substr(colon + 1));
}
