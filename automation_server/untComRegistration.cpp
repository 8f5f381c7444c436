/*
 * Reads the server switches of the command line and writes or removes the D-Bus activation file.
 * RegisterServer takes place and text from ActivationFilePath and ActivationFileText; an empty
 * string from either means failure and stops it before the disk is touched.
 */
#include "automation_server/untComRegistration.h"

#include <filesystem>
#include <system_error>

#include "foundation/untSystemHelpers.h"
#include "platform/core/FileIO.h"

namespace {

// Used for both the file name and its Name line; after a change here UnregisterServer no longer
// finds a file written under the former name.
constexpr const char* ServiceName = "Vertlink.TalvikCommQorv";

// Folds only a, so b has to be given in lower case.
bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char c = a[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
        if (c != b[i]) return false;
    }
    return true;
}

} // namespace

TServerSwitch ServerSwitchOf(std::string_view argument) {
    // Tested before the single dash, which would leave "-regserver" and match nothing.
    if (argument.substr(0, 2) == "--")
        argument.remove_prefix(2);
    else if (!argument.empty() && (argument[0] == '/' || argument[0] == '-'))
        argument.remove_prefix(1);
    else
        return TServerSwitch::None;
    if (SameLetters(argument, "regserver")) return TServerSwitch::RegServer;
    if (SameLetters(argument, "unregserver")) return TServerSwitch::UnregServer;
    if (SameLetters(argument, "automation")) return TServerSwitch::Automation;
    if (SameLetters(argument, "embedding")) return TServerSwitch::Embedding;
    return TServerSwitch::None;
}

std::string ActivationFilePath() {
    const std::string data = SpecialFolderPath(FolderAppData);
    if (data.empty()) return "";
    return data + "dbus-1/services/" + ServiceName + ".service";
}

std::string ActivationFileText(const std::string& program) {
    if (program.empty() || program.front() != '/') return "";
    // The bus reads the Exec line with the shell's quoting rules: inside
    // double quotes only these four characters need a backslash.
    std::string quoted = "\"";
    for (char c : program) {
        const auto byte = static_cast<unsigned char>(c);
        // A line break in the path would end the Exec line early.
        if (byte < 0x20 || byte == 0x7F) return "";
        // A program at /opt/a$b is written as "/opt/a\$b".
        if (c == '"' || c == '\\' || c == '$' || c == '`') quoted += '\\';
        quoted += c;
    }
    quoted += '"';
    return std::string("[D-BUS Service]\nName=") + ServiceName + "\nExec=" + quoted + "\n";
}

bool RegisterServer(const std::string& program) {
    const std::string path = ActivationFilePath();
    const std::string text = ActivationFileText(program);
    if (path.empty() || text.empty()) return false;
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    return WriteFileAtomically(path, text);
}

bool UnregisterServer() {
    const std::string path = ActivationFilePath();
    if (path.empty()) return false;
    std::error_code ec;
    // Looks at the link itself, so a symbolic link whose target is gone still counts as present.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) return true;
    return DeleteRegularFile(path);
}
