#!/usr/bin/env python3
"""Writes dictionaries/untGenXHAspireTables.cpp: the French words whose h is
aspirated (no elision or liaison before them) and every inflected form of
them, as two angle-bracket word lists sorted with accents ignored.

The lemmas are listed below with their inflection class; the forms follow
from the regular French inflection (with the few irregular words spelt out).

Run from the project root: python3 tools/gen_french_h_aspire.py
"""
import unicodedata

# class: n noun (plural -s; -x after -eau/-au/-ou where listed; invariable
# after s, x, z), i invariable, a adjective, v1 verb in -er, v1e verb in -eter
# or -eler that takes è, v2 verb in -ir of the second group, x irregular
# (forms given).
LEMMAS = """
ha i|hâbler v1|hâblerie n|hâbleur n+euse|hache n|haché a|hache-légumes i|hacher v1|hachette n|hacheur n
hachis i|hachisch i|hachoir n|hachure n|hachurer v1|haddock n|hagard a|haie n|haillon n|haillonneux a
haine n|haineusement i|haineux a|haïr x|haïssable a|halage n|halbran n|hâle n|hâlé a|haler v1|hâler v1
haletant a|halètement n|haleter v1e|hall n|hallali n|halle n|hallebarde n|hallier n|halo n|halte n
hamac n|hamburger n|hameau nx|hampe n|hamster n|hanche n|hanchement n|hancher v1|handball n|handballeur n+euse
handicap n|handicapé a|handicaper v1|hangar n|hanneton n|hanse n|hanter v1|hantise n|happement n|happer v1
haquenée n|hara-kiri n|harangue n|haranguer v1|harangueur n+euse|haras i|harassant a|harassement n|harasser v1
harcèlement n|harceler v1e|harceleur n+euse|harde n|hardes i|hardi a|hardiesse n|hardiment i|harem n
hareng n|harengère n|hargne n|hargneusement i|hargneux a|haricot n|haridelle n|harki n|harnachement n
harnacher v1|harnais i|haro i|harpe n|harpie n|harpiste n|harpon n|harponnage n|harponner v1|harponneur n
hasard n|hasarder v1|hasardeusement i|hasardeux a|hasch i|haschich i|hase n|hâte n|hâter v1|hâtif a
hâtivement i|hauban n|haubaner v1|haubert n|hausse n|haussement n|hausser v1|haussier a|haut a|hautain a
hautainement i|hautbois i|haut-de-forme i|hautement i|hauteur n|haut-fond n|haut-le-cœur i|haut-le-corps i
haut-parleur n|hauturier a|havane a|hâve a|havrais a|havre n|havresac n|hayon n|heaume n|hein i|hennin n
hennir v2|hennissant a|hennissement n|hep i|héraut n|hère n|hérissé a|hérissement n|hérisser v1|hérisson n
hernie n|hernieux a|héron n|héros i|herse n|herser v1|hêtraie n|hêtre n|heu i|heurt n|heurter v1|heurtoir n
hibou nx|hic i|hideur n|hideusement i|hideux a|hiérarchie n|hiérarchique a|hiérarchiquement i|hiérarchiser v1
hi-fi i|hindi i|hippie n|hisser v1|hit n|hobby n|hobereau nx|hochement n|hochepot n|hocher v1|hochet n
hockey n|hockeyeur n+euse|holà i|holding n|hold-up i|hollandais a|homard n|hongre a|hongrois a|honnir v2
honte n|honteusement i|honteux a|hooligan n|hop i|hoquet n|hoqueter v1e|hoqueton n|horde n|horion n
hors i|hors-bord i|hors-d'œuvre i|hors-jeu i|hors-la-loi i|hors-piste i|hotte n|hottentot a|hou i
houblon n|houblonnière n|houe n|houille n|houiller a|houillère n|houle n|houlette n|houleux a|houppe n
houppelande n|houppette n|hourra i|houspiller v1|housse n|houx i|hoyau nx|hublot n|huche n|huée n|huer v1
huguenot a|huit i|huitaine n|huitième a|hulotte n|hululement n|hululer v1|hum i|humer v1|hune n|huppe n
huppé a|hure n|hurlant a|hurlement n|hurler v1|hurleur a|hurluberlu n|huron a|hussard n|hussarde n|hutte n
"""

IRREGULAR = {
    "haïr": "haïr hais hait haïssons haïssez haïssent haïssais haïssait haïssions haïssiez haïssaient "
            "haïs haït haïmes haïtes haïrent haïrai haïras haïra haïrons haïrez haïront haïrais haïrait "
            "haïrions haïriez haïraient haïsse haïsses haïssent haït haï haïe haïes haïssant",
}


def noun_forms(w, cls):
    if cls == "nx":
        return [w, w + "x"]
    if w[-1] in "sxz":
        return [w]
    return [w, w + "s"]


def feminine(w):
    if w.endswith("eux"):
        return w[:-1] + "se"
    if w.endswith("if"):
        return w[:-1] + "ve"
    if w.endswith("ier"):
        return w[:-3] + "ière"
    if w.endswith("e"):
        return w
    return w + "e"


def plural(w):
    return w if w[-1] in "sx" else w + "s"


def adjective_forms(w):
    f = feminine(w)
    return [w, plural(w), f, plural(f)]


def verb1_forms(inf, grave):
    stem = inf[:-2]
    # Before a mute ending the last e of the stem becomes è (halète, harcèle).
    mute = stem[:-2] + "è" + stem[-1] if grave else stem
    forms = [inf]
    forms += [mute + e for e in ("e", "es", "ent")]
    forms += [stem + e for e in ("ons", "ez", "ais", "ait", "ions", "iez", "aient", "ai", "as", "a",
                                 "âmes", "âtes", "èrent", "asse", "asses", "ât", "assions", "assiez",
                                 "assent", "ant", "é", "ée", "és", "ées")]
    forms += [mute + e for e in ("erai", "eras", "era", "erons", "erez", "eront", "erais", "erait",
                                 "erions", "eriez", "eraient")]
    return forms


def verb2_forms(inf):
    stem = inf[:-2]
    endings = ("ir", "is", "it", "issons", "issez", "issent", "issais", "issait", "issions", "issiez",
               "issaient", "îmes", "îtes", "irent", "irai", "iras", "ira", "irons", "irez", "iront",
               "irais", "irait", "irions", "iriez", "iraient", "isse", "isses", "ît", "issant", "i", "ie",
               "ies")
    return [stem + e for e in endings]


def forms_of(word, cls):
    if cls == "i":
        return [word]
    if cls in ("n", "nx"):
        return noun_forms(word, cls)
    if cls.startswith("n+"):  # noun with a feminine ending in place of its last letters
        fem = word[:-len("eur")] + cls[2:] if word.endswith("eur") else word + "e"
        return noun_forms(word, "n") + noun_forms(fem, "n")
    if cls == "a":
        return adjective_forms(word)
    if cls == "v1":
        return verb1_forms(word, False)
    if cls == "v1e":
        return verb1_forms(word, True)
    if cls == "v2":
        return verb2_forms(word)
    if cls == "x":
        return IRREGULAR[word].split()
    raise ValueError(cls)


def key(w):
    folded = "".join(c for c in unicodedata.normalize("NFD", w) if not unicodedata.combining(c))
    return (folded.lower(), w)


def literal(items, indent="    "):
    text = "".join("<%s>" % w for w in items)
    lines, line = [], ""
    for part in text.replace("><", ">\n<").split("\n"):
        if len(line) + len(part) > 100:
            lines.append(line)
            line = ""
        line += part
    lines.append(line)
    return "\n".join('%s"%s"' % (indent, l) for l in lines)


def main():
    lemmas, forms = set(), set()
    for entry in LEMMAS.replace("\n", "|").split("|"):
        entry = entry.strip()
        if not entry:
            continue
        word, cls = entry.split()
        if word != "ha":  # the interjection is a form only
            lemmas.add(word)
        forms.update(forms_of(word, cls))
    lemmas, forms = sorted(lemmas, key=key), sorted(forms, key=key)
    out = ["// Generated by tools/gen_french_h_aspire.py; do not edit.",
           "// The French words with an aspirated h (%d lemmas) and their forms (%d)." % (len(lemmas), len(forms)),
           '#include "dictionaries/untGenXJezykiTables.h"', "",
           "const char* const FrHAspireLemmas =", literal(lemmas) + ";", "",
           "const char* const FrHAspireForms =", literal(forms) + ";", ""]
    with open("dictionaries/untGenXHAspireTables.cpp", "w", encoding="utf-8") as f:
        f.write("\n".join(out))


if __name__ == "__main__":
    main()
