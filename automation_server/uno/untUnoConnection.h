#pragma once
// The connection to a running LibreOffice over a local pipe, for the code
// that speaks its object model (the host adapters and their tests).

#include <com/sun/star/uno/XComponentContext.hpp>
#include <rtl/ustring.hxx>

#include <string>
#include <string_view>

// The component context of the office that accepts on the pipe
// ("soffice --accept=pipe,name=<pipe>;urp;"); throws the office's
// exception when none answers. The pipe name is checked by the caller
// (IsUnoPipeName). The connection is made once per pipe and kept for the
// life of the process (a connection the office dropped is made again by
// the host provider). Writes to a pipe the office has closed must not end
// the process: a program that uses this ignores SIGPIPE from its start.
com::sun::star::uno::Reference<com::sun::star::uno::XComponentContext> ConnectUno(std::string_view pipe);

// Drops every connection of the process to an office: calls that wait on
// one return at once with the office's DisposedException, and the next
// look-up connects anew. Returns at once; the connections go on a thread of
// their own.
void DropUnoConnections();

// Text to and from the office: sal_Unicode is a UTF-16 code unit of its own
// type outside the office.
inline rtl::OUString ToOu(std::u16string_view text) {
    return rtl::OUString(reinterpret_cast<const sal_Unicode*>(text.data()), static_cast<sal_Int32>(text.size()));
}
inline std::u16string FromOu(const rtl::OUString& text) {
    return std::u16string(reinterpret_cast<const char16_t*>(text.getStr()), static_cast<std::size_t>(text.getLength()));
}
