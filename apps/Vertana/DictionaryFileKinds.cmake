# The extensions of the dictionary files a set reads from the program's
# folder (user data lives elsewhere): main (sg), second main (sp), forms
# (so), names (snw), categories (skt), collocations (skl, skp), data (sdt),
# replacements (str) and pronunciations (swm); each may have beside it the
# table of its lines whose headwords may hold signs (.signs), which spares an
# opening a pass over its lines.
set(VERTANIX_DICTIONARY_EXTENSIONS sg sp so snw skt skl skp sdt str swm)

# The shipped files of the set to use, into FILES_VAR, and its folder into
# FROM_VAR: the real set when the build made it (both directions' main
# dictionaries), else the sample set; with the licences of their sources.
function(vertanix_shipped_dictionaries real sample files_var from_var)
  set(_from "${sample}")
  if(EXISTS "${real}/esppol2.sg" AND EXISTS "${real}/polesp2.sg")
    set(_from "${real}")
  endif()
  set(_globs "${_from}/*.LICENSE.txt")
  foreach(_ext ${VERTANIX_DICTIONARY_EXTENSIONS})
    list(APPEND _globs "${_from}/*.${_ext}" "${_from}/*.${_ext}.signs")
  endforeach()
  file(GLOB _files ${_globs})
  set(${files_var} "${_files}" PARENT_SCOPE)
  set(${from_var} "${_from}" PARENT_SCOPE)
endfunction()
