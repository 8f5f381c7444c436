# The extensions of the dictionary files a set reads from the program's
# folder (user data lives elsewhere): main (sg), second main (sp), forms
# (so), names (snw), categories (skt), collocations (skl, skp), data (sdt),
# replacements (str) and pronunciations (swm).
set(VERTANIX_DICTIONARY_EXTENSIONS sg sp so snw skt skl skp sdt str swm)
