// The words that name each measure unit, searched in this order.
#include "foundation/untUnitsTables.h"

// A bare "mila"/"mile" is the nautical mile, "galon"/"gallon" the US gallon,
// "kwarta"/"quart" the US quart and "uncja"/"ounce" the trade ounce.
const TUnitWords TJednostkaMiaryTekst[UnitWordRowCount] = {
    {LangPolish, 1, "<metr><metry><metrów><m>"},
    {LangPolish, 3, "<centymetr><centymetry><centymetrów><cm>"},
    {LangPolish, 2, "<milimetr><milimetry><milimetrów>"},
    {LangPolish, 4, "<kilometr><kilometry><kilometrów><km>"},
    {LangPolish, 5, "<cal><cale><cali>"},
    {LangPolish, 6, "<stopa><stopy><stóp>"},
    {LangPolish, 7, "<jard><jardy><jardów>"},
    {LangPolish, 8, "<mila><mile><mil>"},
    {LangPolish, 8, "<mila morska><mile morskie><mil morskich><Mm>"},
    {LangPolish, 9, "<mila lądowa><mile lądowe><mil lądowych>"},
    {LangPolish, 10, "<metr kwadratowy><metry kwadratowe><metrów kwadratowych><m2><m.kw.>"},
    {LangPolish, 11, "<ar><ary><arów>"},
    {LangPolish, 12, "<hektar><hektary><hektarów><ha>"},
    {LangPolish, 13, "<akr><akry><akrów>"},
    {LangPolish, 14, "<litr><litry><litrów><l>"},
    {LangPolish, 15, "<galon><galony><galonów>"},
    {LangPolish, 15, "<galon amerykański><galony amerykańskie><galonów amerykańskich>"},
    {LangPolish, 16, "<galon angielski><galony angielskie><galonów angielskich>"},
    {LangPolish, 17, "<kwarta><kwarty><kwart>"},
    {LangPolish, 17, "<kwarta amerykańska><kwarty amerykańskie><kwart amerykańskich>"},
    {LangPolish, 18, "<kwarta angielska><kwarty angielskie><kwart angielskich>"},
    {LangPolish, 20, "<kilogram><kilogramy><kilogramów><kg>"},
    {LangPolish, 21, "<gram><gramy><gramów><g>"},
    {LangPolish, 22, "<tona><tony><ton><t>"},
    {LangPolish, 23, "<funt><funty><funtów>"},
    {LangPolish, 24, "<uncja><uncje><uncji>"},
    {LangPolish, 24, "<uncja handlowa><uncje handlowe><uncji handlowych>"},
    {LangPolish, 25,
     "<uncja jubilerska><uncje jubilerskie><uncji jubilerskich><uncja trojańska><uncje trojańskie>"
     "<uncji trojańskich>"},
    {LangPolish, 26, "<karat><karaty><karatów>"},
    {LangPolish, 27, "<stopień Celsjusza><stopnie Celsjusza><stopni Celsjusza><°C>"},
    {LangPolish, 28, "<stopień Fahrenheita><stopnie Fahrenheita><stopni Fahrenheita><°F>"},
    {LangPolish, 29, "<stopień Kelvina><stopnie Kelvina><stopni Kelvina><°K>"},
    {LangEnglish, 1, "<metre><metres><m>"},
    {LangEnglish, 3, "<centimetre><centimetres><cm>"},
    {LangEnglish, 2, "<millimeter><millimeters>"},
    {LangEnglish, 4, "<kilometre><kilometres><kilometer><kilometers><km>"},
    {LangEnglish, 5, "<inch><inches><in.>"},
    {LangEnglish, 6, "<foot><feet><ft>"},
    {LangEnglish, 7, "<yard><yards><yd>"},
    {LangEnglish, 8, "<mile><miles>"},
    {LangEnglish, 8, "<nautical mile><nautical miles><NM>"},
    {LangEnglish, 9, "<land mile><land miles>"},
    {LangEnglish, 10, "<square metre><square metres><sq m><sq. m.><sq.m.><sq.m>"},
    {LangEnglish, 11, "<ares>"},
    {LangEnglish, 12, "<hectare><hectares><hektare><hektares><ha>"},
    {LangEnglish, 13, "<acre><acres>"},
    {LangEnglish, 14, "<litre><litres><l>"},
    {LangEnglish, 15, "<gallon><gallons><gal>"},
    {LangEnglish, 19, "<capacity ounce><capacity ounces><fl oz>"},
    {LangEnglish, 17, "<quart><quarts><qt>"},
    {LangEnglish, 17, "<US quart><US quarts><US qt>"},
    {LangEnglish, 18, "<UK quart><UK quarts><UK qt>"},
    {LangEnglish, 20, "<kilogram><kilograms><kilogramme><kilogrammes><kilo><kilos><kg>"},
    {LangEnglish, 21, "<gram><grams><gramme><grammes><g>"},
    {LangEnglish, 22, "<ton><tons><tonne><tonnes><metric ton><metric tons><metric tonne><metric tonnes><t>"},
    {LangEnglish, 23, "<pound><pounds><lb><lbs><lbs.>"},
    {LangEnglish, 24, "<ounce><ounces><oz><oz.>"},
    {LangEnglish, 24, "<trade ounce><trade ounces>"},
    {LangEnglish, 25, "<troy ounce><troy ounces><jewellers ounce><jewellers ounces><oz t><t oz>"},
    {LangEnglish, 26, "<carat><carats><ct>"},
    {LangEnglish, 27, "<degree Celsius><degrees Celsius><°C>"},
    {LangEnglish, 28, "<degree Fahrenheit><degrees Fahrenheit><°F>"},
    {LangEnglish, 29, "<degree Kelvin><degrees Kelvin><°K>"},
};

// Factor of each unit to the base unit of its group (index = code); the
// temperatures convert by formula.
const double UnitFactors[UnitCount + 1] = {
    0,         1,           0.001,    0.01,        1000,         0.0254,       0.3048,
    0.9143992, 1852,        1609.344,                                                  // length
    1,         100,         10000,    4046.85642,                                      // area
    1,         3.785411784, 4.54609,  0.946352946, 1.13652297,   0.02841225,           // volume
    1,         0.001,       1000,     0.45359237,  0.0283495231, 0.0311034768, 0.0002, // mass
    0,         0,           0,                                                         // temperature
};
