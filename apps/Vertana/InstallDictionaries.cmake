# Run by the install: the dictionary files of both directions into
# share/Vertana, the real set when the build made it, else the small sample
# set, with a word that says so.
include("${CMAKE_CURRENT_LIST_DIR}/DictionaryFileKinds.cmake")
vertanix_shipped_dictionaries("${VERTANIX_REAL_DICTIONARIES}" "${VERTANIX_SAMPLE_DICTIONARIES}" _files _from)
if(NOT _from STREQUAL VERTANIX_REAL_DICTIONARIES)
  message(STATUS "The real dictionaries were not built (dict-freedict-pol-spa missing?): installing the sample set, "
                 "which knows only a few dozen words")
endif()
if(_files)
  file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/share/Vertana" TYPE FILE FILES ${_files})
endif()
