# Copies the dictionary files beside the program: the real set when it was
# built (it has both directions' main dictionaries), else the sample set.
set(_from "${SAMPLE}")
if(EXISTS "${REAL}/esppol2.sg" AND EXISTS "${REAL}/polesp2.sg")
  set(_from "${REAL}")
endif()
file(GLOB _files "${_from}/*.sg" "${_from}/*.snw" "${_from}/*.so" "${_from}/*.skt" "${_from}/*.LICENSE.txt")
file(MAKE_DIRECTORY "${TARGET_DIR}")
foreach(_f ${_files})
  file(COPY "${_f}" DESTINATION "${TARGET_DIR}")
endforeach()
