# Copies the dictionary files beside the program: the real set when it was
# built, else the sample set.
include("${CMAKE_CURRENT_LIST_DIR}/DictionaryFileKinds.cmake")
vertanix_shipped_dictionaries("${REAL}" "${SAMPLE}" _files _from)
file(MAKE_DIRECTORY "${TARGET_DIR}")
foreach(_f ${_files})
  file(COPY "${_f}" DESTINATION "${TARGET_DIR}")
endforeach()
