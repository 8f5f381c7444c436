// One row of an inflection table as the windows show it, and the table.
#pragma once

#include <string>
#include <vector>

struct TOdmianaTab {
    std::string Label;     // a person ("1"), a gender ("masculino"), a section title or empty
    std::string Singular;  // the form in the singular column
    std::string Plural;    // the form in the plural column
};

using TOdmianaTabArray = std::vector<TOdmianaTab>;
