# Run by the install: writes Vertlink's service file for the session bus with
# the installed program in its Exec line and installs it into
# share/dbus-1/services, where the bus of every user of the machine finds it.
get_filename_component(_prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
set(VERTLINK_EXEC "${_prefix}/bin/Vertlink")
# The bus reads the Exec line with the shell's quoting rules: a path with
# other characters than these stands in double quotes, where only " \ $ and `
# need a backslash. A control character cannot stand there at all.
string(ASCII 1 _first)
string(ASCII 31 _last)
string(ASCII 127 _delete)
if(VERTLINK_EXEC MATCHES "[${_first}-${_last}${_delete}]")
  message(FATAL_ERROR "The install prefix holds a control character; Vertlink's service file cannot name it")
endif()
if(VERTLINK_EXEC MATCHES "[^A-Za-z0-9/._+-]")
  string(REGEX REPLACE "([\"\\\\$`])" "\\\\\\1" VERTLINK_EXEC "${VERTLINK_EXEC}")
  set(VERTLINK_EXEC "\"${VERTLINK_EXEC}\"")
endif()
set(_service "${VERTANIX_SERVICE_WORK}/Vertlink.TalvikCommQorv.service")
configure_file("${VERTANIX_SERVICE_TEMPLATE}" "${_service}" @ONLY)
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/share/dbus-1/services" TYPE FILE FILES "${_service}")
