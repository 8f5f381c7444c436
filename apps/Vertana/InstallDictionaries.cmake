# Run by the install: the dictionary files of both directions into
# share/Vertana, the real set when the build made it (both main
# dictionaries), else the small sample set, with a word that says so.
set(_from "${VERTANIX_SAMPLE_DICTIONARIES}")
if(EXISTS "${VERTANIX_REAL_DICTIONARIES}/esppol2.sg" AND EXISTS "${VERTANIX_REAL_DICTIONARIES}/polesp2.sg")
  set(_from "${VERTANIX_REAL_DICTIONARIES}")
else()
  message(STATUS "The real dictionaries were not built (dict-freedict-pol-spa missing?): installing the sample set, "
                 "which knows only a few dozen words")
endif()
include("${CMAKE_CURRENT_LIST_DIR}/DictionaryFileKinds.cmake")
set(_globs "${_from}/*.LICENSE.txt")
foreach(_ext ${VERTANIX_DICTIONARY_EXTENSIONS})
  list(APPEND _globs "${_from}/*.${_ext}")
endforeach()
file(GLOB _files ${_globs})
if(_files)
  file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/share/Vertana" TYPE FILE FILES ${_files})
endif()
