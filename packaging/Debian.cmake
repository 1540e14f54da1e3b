# The Debian package, made by CPack's DEB generator from the install rules (scripts/package.sh).
# Included from the top-level CMakeLists.txt after the install rules.

# Debian keeps the man page and the changelog gzipped; -n leaves out the name and time, so the same
# sources give the same bytes. The package is native (this project is its own upstream), so its
# changelog is changelog.gz, not changelog.Debian.gz.
find_program(LUMENFOLD_GZIP gzip REQUIRED)

# The version is project()'s. The man page takes it from there; the changelog and the AppStream
# releases are records of past releases, so configuring stops when their newest entry is not this one.
file(STRINGS packaging/changelog newest_entry LIMIT_COUNT 1)
file(STRINGS packaging/example.orrisel.Lumenfold.metainfo.xml newest_release REGEX "<release " LIMIT_COUNT 1)
if(NOT newest_entry MATCHES "^lumenfold \\(${PROJECT_VERSION}\\) "
   OR NOT newest_release MATCHES "version=\"${PROJECT_VERSION}\"")
    message(FATAL_ERROR "Version ${PROJECT_VERSION}: add its entry to packaging/changelog and its release to "
                        "packaging/example.orrisel.Lumenfold.metainfo.xml")
endif()
configure_file(packaging/lumenfold.1 ${CMAKE_CURRENT_BINARY_DIR}/packaging/lumenfold.1 @ONLY)

set(LUMENFOLD_GZIPPED)
foreach(pair "${CMAKE_CURRENT_BINARY_DIR}/packaging/lumenfold.1|lumenfold.1.gz"
             "${CMAKE_CURRENT_SOURCE_DIR}/packaging/changelog|changelog.gz")
    string(REPLACE "|" ";" pair "${pair}")
    list(GET pair 0 source)
    list(GET pair 1 target)
    add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/packaging/${target}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/packaging
        COMMAND ${LUMENFOLD_GZIP} -9nc ${source} > ${CMAKE_CURRENT_BINARY_DIR}/packaging/${target}
        DEPENDS ${source}
        VERBATIM)
    list(APPEND LUMENFOLD_GZIPPED ${CMAKE_CURRENT_BINARY_DIR}/packaging/${target})
endforeach()
add_custom_target(lumenfold_docs ALL DEPENDS ${LUMENFOLD_GZIPPED})

install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/lumenfold.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# A stripped install (CPack's CPACK_STRIP_FILES, cmake --install --strip) also drops the compiler's
# notes, which nothing at run time reads.
install(CODE "if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/lumenfold\" COMMAND_ERROR_IS_FATAL ANY)
endif()")
install(FILES packaging/copyright ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/lumenfold)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lumenfold)
set(CPACK_PACKAGE_VENDOR "Orrisel Softwares")
set(CPACK_PACKAGE_CONTACT "Orrisel Softwares <packages@orrisel.example>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tarot card and crystal reading for your question")
set(CPACK_PACKAGE_DESCRIPTION
    "Type a question and ask for a reading: ZK Lumenfold draws one card of the\n"
    "tarot's major arcana and shows its picture, name and meaning beside the\n"
    "crystal paired with it.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
# Everything installed is read by everyone and written by root; the strip removes the debug symbols.
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.zklumenfold.example/")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The libraries the program links come from dpkg-shlibdeps. What the binary does not show: Qt's X11
# platform plugin and JPEG reader are in libqt6gui6, which shlibdeps finds through libQt6Gui; the windows
# fall back to DejaVu Sans for their fonts; the web pages go to the desktop's browser through xdg-open.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")

include(CPack)
