# Run by `cmake --install`: writes the desktop entry for the prefix given then,
# with Exec naming the installed program by its full path. The path is one
# quoted argument: a backslash, double quote, backquote or dollar sign in it is
# preceded by a backslash, and every backslash is then doubled once more by the
# escapes of a string value.
set(program "${CMAKE_INSTALL_PREFIX}/bin/devicemanager")
string(REPLACE "\\" "\\\\\\\\" exec "${program}")
foreach(reserved "\"" "`" "$")
  string(REPLACE "${reserved}" "\\\\${reserved}" exec "${exec}")
endforeach()
set(DM_DESKTOP_EXEC "\"${exec}\"")

file(READ "${DM_DESKTOP_TEMPLATE}" entry)
string(CONFIGURE "${entry}" entry @ONLY)
set(target "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/applications/TarvoVelmixDeviceManager.desktop")
message(STATUS "Installing: ${target}")
file(WRITE "${target}" "${entry}")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${target}")
