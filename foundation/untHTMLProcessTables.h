// The named character references that the HTML helpers decode.
#pragma once

#include <string_view>

struct THtmlEntityRow {
    std::u16string_view Entity; // "&" name ";"
    char16_t Char;
};

// The Latin-1 entities of HTML 4.01 in code-point order ("&nbsp;" giving an
// ordinary blank), then the special entities. Searched in order.
extern const THtmlEntityRow HtmlEntityRows[128];
