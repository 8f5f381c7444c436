#include "foundation/untHTMLProcessTables.h"

// Rows are defined by code point, so the characters stand as numbers.
// clang-format off
const THtmlEntityRow HtmlEntityRows[128] = {
    // U+00A0..U+00FF; a non-breaking space reads as an ordinary blank.
    {u"&nbsp;", 0x20}, {u"&iexcl;", 0xA1}, {u"&cent;", 0xA2}, {u"&pound;", 0xA3},
    {u"&curren;", 0xA4}, {u"&yen;", 0xA5}, {u"&brvbar;", 0xA6}, {u"&sect;", 0xA7},
    {u"&uml;", 0xA8}, {u"&copy;", 0xA9}, {u"&ordf;", 0xAA}, {u"&laquo;", 0xAB},
    {u"&not;", 0xAC}, {u"&shy;", 0xAD}, {u"&reg;", 0xAE}, {u"&macr;", 0xAF},
    {u"&deg;", 0xB0}, {u"&plusmn;", 0xB1}, {u"&sup2;", 0xB2}, {u"&sup3;", 0xB3},
    {u"&acute;", 0xB4}, {u"&micro;", 0xB5}, {u"&para;", 0xB6}, {u"&middot;", 0xB7},
    {u"&cedil;", 0xB8}, {u"&sup1;", 0xB9}, {u"&ordm;", 0xBA}, {u"&raquo;", 0xBB},
    {u"&frac14;", 0xBC}, {u"&frac12;", 0xBD}, {u"&frac34;", 0xBE}, {u"&iquest;", 0xBF},
    {u"&Agrave;", 0xC0}, {u"&Aacute;", 0xC1}, {u"&Acirc;", 0xC2}, {u"&Atilde;", 0xC3},
    {u"&Auml;", 0xC4}, {u"&Aring;", 0xC5}, {u"&AElig;", 0xC6}, {u"&Ccedil;", 0xC7},
    {u"&Egrave;", 0xC8}, {u"&Eacute;", 0xC9}, {u"&Ecirc;", 0xCA}, {u"&Euml;", 0xCB},
    {u"&Igrave;", 0xCC}, {u"&Iacute;", 0xCD}, {u"&Icirc;", 0xCE}, {u"&Iuml;", 0xCF},
    {u"&ETH;", 0xD0}, {u"&Ntilde;", 0xD1}, {u"&Ograve;", 0xD2}, {u"&Oacute;", 0xD3},
    {u"&Ocirc;", 0xD4}, {u"&Otilde;", 0xD5}, {u"&Ouml;", 0xD6}, {u"&times;", 0xD7},
    {u"&Oslash;", 0xD8}, {u"&Ugrave;", 0xD9}, {u"&Uacute;", 0xDA}, {u"&Ucirc;", 0xDB},
    {u"&Uuml;", 0xDC}, {u"&Yacute;", 0xDD}, {u"&THORN;", 0xDE}, {u"&szlig;", 0xDF},
    {u"&agrave;", 0xE0}, {u"&aacute;", 0xE1}, {u"&acirc;", 0xE2}, {u"&atilde;", 0xE3},
    {u"&auml;", 0xE4}, {u"&aring;", 0xE5}, {u"&aelig;", 0xE6}, {u"&ccedil;", 0xE7},
    {u"&egrave;", 0xE8}, {u"&eacute;", 0xE9}, {u"&ecirc;", 0xEA}, {u"&euml;", 0xEB},
    {u"&igrave;", 0xEC}, {u"&iacute;", 0xED}, {u"&icirc;", 0xEE}, {u"&iuml;", 0xEF},
    {u"&eth;", 0xF0}, {u"&ntilde;", 0xF1}, {u"&ograve;", 0xF2}, {u"&oacute;", 0xF3},
    {u"&ocirc;", 0xF4}, {u"&otilde;", 0xF5}, {u"&ouml;", 0xF6}, {u"&divide;", 0xF7},
    {u"&oslash;", 0xF8}, {u"&ugrave;", 0xF9}, {u"&uacute;", 0xFA}, {u"&ucirc;", 0xFB},
    {u"&uuml;", 0xFC}, {u"&yacute;", 0xFD}, {u"&thorn;", 0xFE}, {u"&yuml;", 0xFF},
    // Special entities.
    {u"&quot;", 34}, {u"&amp;", 38}, {u"&lt;", 60}, {u"&gt;", 62},
    {u"&OElig;", 338}, {u"&oelig;", 339}, {u"&Scaron;", 352}, {u"&scaron;", 353},
    {u"&Yuml;", 376}, {u"&circ;", 710}, {u"&tilde;", 732}, {u"&ensp;", 8194},
    {u"&emsp;", 8195}, {u"&thinsp;", 8201}, {u"&zwnj;", 8204}, {u"&zwj;", 8205},
    {u"&lrm;", 8206}, {u"&rlm;", 8207}, {u"&ndash;", 8211}, {u"&mdash;", 8212},
    {u"&lsquo;", 8216}, {u"&rsquo;", 8217}, {u"&sbquo;", 8218}, {u"&ldquo;", 8220},
    {u"&rdquo;", 8221}, {u"&bdquo;", 8222}, {u"&dagger;", 8224}, {u"&Dagger;", 8225},
    {u"&permil;", 8240}, {u"&lsaquo;", 8249}, {u"&rsaquo;", 8250}, {u"&euro;", 8364},
};
// clang-format on
