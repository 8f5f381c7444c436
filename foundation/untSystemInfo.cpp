/*
 * Reads facts about the running process from Linux: its path from the /proc/self/exe link, the
 * folder cut from that path, and the kernel's major number from uname.
 */
#include "foundation/untSystemInfo.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <vector>

std::string ExeFileName() {
    std::vector<char> buffer(256);
    for (;;) {
        const ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (n < 0) return {};
        // readlink cuts a long path silently and adds no terminating zero, so a result that fills
        // the buffer may be incomplete and is read again at twice the size.
        if (static_cast<std::size_t>(n) < buffer.size()) return std::string(buffer.data(), static_cast<std::size_t>(n));
        if (buffer.size() >= 65536) return {};
        buffer.resize(buffer.size() * 2);
    }
}

std::string AppDir() {
    const std::string exe = ExeFileName();
    const std::size_t slash = exe.rfind('/');
    return slash == std::string::npos ? std::string() : exe.substr(0, slash + 1);
}

int OsMajorVersion() {
    utsname name{};
    if (uname(&name) != 0) return 0;
    int major = 0;
    for (const char* p = name.release; *p >= '0' && *p <= '9' && major < 100000; ++p) major = major * 10 + (*p - '0');
    return major & 0xFF;
}

bool DeveloperBuild() {
#if defined(VERTANIX_DEVELOPER_BUILD) && VERTANIX_DEVELOPER_BUILD
    return true;
#else
    return false;
#endif
}
