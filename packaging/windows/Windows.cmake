# The Windows program: its resources (icon, version, manifest) and the folder it is installed as, laid out
# the way Qt's deployment lays out a program that uses Qt as DLLs, so that a user can replace them:
#   lumenfold.exe, Qt6Core/Gui/Widgets.dll, the MinGW runtime DLLs,
#   platforms/qwindows.dll, imageformats/qjpeg.dll, styles/qwindowsvistastyle.dll,
#   licenses/ (Qt's licence, the notices of the code bundled in those DLLs, where Qt's source comes from,
#              and the program's own copyright).
# packaging/windows/make-msi.sh turns that folder into the Windows Installer package.
# Included from the top-level CMakeLists.txt on Windows only, after the lumenfold target exists.

set(LUMENFOLD_WINDOWS_DIR ${CMAKE_CURRENT_LIST_DIR})

# Windows versions have four numbers; project() gives two here, the rest are 0.
set(version_parts)
foreach(part MAJOR MINOR PATCH TWEAK)
    if("${PROJECT_VERSION_${part}}" STREQUAL "")
        list(APPEND version_parts 0)
    else()
        list(APPEND version_parts ${PROJECT_VERSION_${part}})
    endif()
endforeach()
list(JOIN version_parts "," LUMENFOLD_VERSION_COMMAS)
list(JOIN version_parts "." LUMENFOLD_VERSION_DOTS)

set(LUMENFOLD_ICO ${LUMENFOLD_WINDOWS_DIR}/lumenfold.ico)
set(LUMENFOLD_MANIFEST ${CMAKE_CURRENT_BINARY_DIR}/packaging/windows/lumenfold.manifest)
configure_file(${LUMENFOLD_WINDOWS_DIR}/lumenfold.manifest.in ${LUMENFOLD_MANIFEST} @ONLY)
configure_file(${LUMENFOLD_WINDOWS_DIR}/lumenfold.rc.in
               ${CMAKE_CURRENT_BINARY_DIR}/packaging/windows/lumenfold.rc @ONLY)
target_sources(lumenfold PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/packaging/windows/lumenfold.rc)
# windres does not see what the .rc includes by name only; rebuild the resources when these change.
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/packaging/windows/lumenfold.rc PROPERTIES
                            OBJECT_DEPENDS "${LUMENFOLD_ICO};${LUMENFOLD_MANIFEST}")

# The MinGW runtime the program and Qt were compiled against, found where the compiler finds it.
set(LUMENFOLD_MINGW_RUNTIME)
foreach(dll libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
        message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not find ${dll} (Debian: g++-mingw-w64-x86-64-posix)")
    endif()
    file(REAL_PATH "${path}" path)
    list(APPEND LUMENFOLD_MINGW_RUNTIME "${path}")
endforeach()

install(TARGETS lumenfold RUNTIME DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
              ${LUMENFOLD_MINGW_RUNTIME}
        DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
install(FILES $<TARGET_FILE:Qt6::QJpegPlugin> DESTINATION imageformats)
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION styles)
install(DIRECTORY ${LUMENFOLD_WINDOWS_DIR}/licenses/ DESTINATION licenses)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/packaging/copyright DESTINATION licenses
        RENAME "ZK Lumenfold.txt")
# The change made to Qt's source, and the options the Qt at hand was configured with (its STAMP, written
# by scripts/windows/qt.sh), so that the DLLs can be built again from the source named in Qt-source.txt.
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/scripts/windows/qt-6.4.2-directwrite3-needs-direct2d.patch
        DESTINATION licenses)
get_filename_component(LUMENFOLD_QT_PREFIX "${Qt6_DIR}/../../.." ABSOLUTE)
if(NOT EXISTS "${LUMENFOLD_QT_PREFIX}/STAMP")
    message(FATAL_ERROR "${LUMENFOLD_QT_PREFIX}/STAMP is missing: the installer must say how Qt was built "
                        "(make the Qt with scripts/windows/qt.sh)")
endif()
install(FILES ${LUMENFOLD_QT_PREFIX}/STAMP DESTINATION licenses RENAME qt-build-options.txt)

# A stripped install (cmake --install --strip, as make-msi.sh does it) strips the copied DLLs too: their
# symbol tables are most of their size and nothing at run time reads them. Stripping keeps them the same
# DLLs, so a user can still put another build of Qt 6.4 in their place.
install(CODE "if(CMAKE_INSTALL_DO_STRIP)
    file(GLOB_RECURSE dlls \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/*.dll\")
    foreach(dll \${dlls})
        execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded \"\${dll}\" COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
endif()")
