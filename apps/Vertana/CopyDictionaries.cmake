# Copies the dictionary files beside the program: the real set when it was
# built (it has both directions' main dictionaries), else the sample set.
set(_from "${SAMPLE}")
if(EXISTS "${REAL}/esppol2.sg" AND EXISTS "${REAL}/polesp2.sg")
  set(_from "${REAL}")
endif()
# Every kind of shipped file a dictionary set reads: main and second main
# dictionaries, forms indexes, names, categories, collocations, data,
# replacements and pronunciations, with the licences of their sources.
include("${CMAKE_CURRENT_LIST_DIR}/DictionaryFileKinds.cmake")
set(_globs "${_from}/*.LICENSE.txt")
foreach(_ext ${VERTANIX_DICTIONARY_EXTENSIONS})
  list(APPEND _globs "${_from}/*.${_ext}")
endforeach()
file(GLOB _files ${_globs})
file(MAKE_DIRECTORY "${TARGET_DIR}")
foreach(_f ${_files})
  file(COPY "${_f}" DESTINATION "${TARGET_DIR}")
endforeach()
